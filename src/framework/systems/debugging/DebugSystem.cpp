/*
 * Decides whether a message reaches the engine's log and in what form. Ordinary messages end in
 * Write, which looks up the settings on each call, applies the console switch and the filters, and
 * adds the prefix. Errors go straight to the engine's log.
 */
#include "framework/systems/debugging/DebugSystem.h"

#include <algorithm>

namespace Kelvane::Systems::Debugging {
namespace {

bool PassesFilters(const DebugSettings& settings, std::string_view text) {
    // An empty word has to be ruled out, because find reports it at position 0 of whatever text it
    // is given.
    const auto occurs = [&](const std::string& word) {
        return !word.empty() && text.find(word) != text.npos;
    };
    const auto matches = [&](const ConsoleModeElement& keyword) {
        return keyword.enabled && occurs(keyword.key);
    };
    // With the filter on and no keyword enabled, none_of is true and all filtered text is dropped.
    if (settings.enableFilter && std::ranges::none_of(settings.keywords, matches)) return false;
    return !settings.enableExceptFilter || std::ranges::none_of(settings.consoleExceptWords, occurs);
}

}  // namespace

void DebugSystem::Describe(engine::TypeBuilder<DebugSystem>& type) {
    type.Menu("Kelvane/Debug System");
}

void DebugSystem::LogError(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Error, message);
}

bool DebugSystem::EnableKelvaneMessages() {
    return DebugSettings::Required().enableKelvaneMessages;
}

void DebugSystem::Write(std::string_view text, bool isWarning, bool filtered) {
    const engine::LogLevel level = isWarning ? engine::LogLevel::Warning : engine::LogLevel::Info;
    // Instance rather than Required, so that a missing asset costs only the filters and the
    // prefix, not the message.
    const engine::Ref<DebugSettings> settings = DebugSettings::Instance();
    if (!settings) {
        engine::Log::Warning("DebugSystem : settings are null! Using standart engine.Log");
        engine::Log::Write(level, text);
    } else if (settings->enableConsole && (!filtered || PassesFilters(*settings, text))) {
        engine::Log::Write(level, fmt::format("{}{}", prefixString, text));
    }
}

}  // namespace Kelvane::Systems::Debugging
