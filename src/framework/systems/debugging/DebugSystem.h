#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "framework/systems/KelvaneSystem.h"

namespace Kelvane::Systems::Debugging {

/// The framework's log, switched and filtered by `DebugSettings`. It works without its component.
class DebugSystem final : public KelvaneSystem<DebugSystem> {
public:
    static void Describe(engine::TypeBuilder<DebugSystem>& type);

    /// Only text is filtered; any other value is written as long as the console is on. Nothing, a null
    /// pointer included, is written as the bare prefix.
    template <class Message>
    static void Log(const Message& message, bool isWarning = false) {
        if constexpr (std::is_null_pointer_v<Message>) {
            Write("", isWarning, false);
        } else if constexpr (std::is_pointer_v<Message> && std::convertible_to<Message, std::string_view>) {
            Write(message ? std::string_view(message) : "", isWarning, message != nullptr);
        } else if constexpr (std::convertible_to<Message, std::string_view>) {
            Write(message, isWarning, true);
        } else {
            Write(fmt::to_string(message), isWarning, false);
        }
    }

    template <class Message>
    static void LogWarning(const Message& message) {
        Log(message, true);
    }

    /// Never prefixed, switched off or filtered.
    static void LogError(std::string_view message);

    static bool EnableKelvaneMessages();

    /// Logs a line about the framework's own doings, which is built only when those are wanted.
    template <class... Args>
    static void Trace(fmt::format_string<Args...> format, Args&&... args) {
        if (EnableKelvaneMessages()) Log(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static constexpr std::string_view prefixString = "DEBUG : ";

    static void Write(std::string_view text, bool isWarning, bool filtered);
};

}  // namespace Kelvane::Systems::Debugging
