#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Lines on standard error behind "info: ", "warning: " or "error: ". Main thread only.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static const char* Prefix(LogLevel level);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Raised for every line, with the text as it was given.
    static inline Event<LogLevel, std::string_view> OnLine;
};

/// Runs a callback of `owner`. An exception ends only that callback and is logged under the owner's name.
template <class F>
void Guarded(const Object& owner, F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", owner.Label(), error.what());
    }
}

}  // namespace engine
