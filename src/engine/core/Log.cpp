/*
 * Prints each line before raising it for listeners, so it reaches standard error even when a
 * listener throws.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
    // The length is passed along because a string_view need not end in a null.
    std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    OnLine.Invoke(level, text);
}

const char* Log::Prefix(LogLevel level) {
    return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
}

}  // namespace engine
