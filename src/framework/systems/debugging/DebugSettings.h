/*
 * Holds the settings that decide which log messages are written. The console switch comes first,
 * then the two word filters, each of which has its own switch and list.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/miscellaneous/StaticScriptableObject.h"

namespace Kelvane::Systems::Debugging {

/// One keyword of the log filter.
struct ConsoleModeElement {
    static void Describe(engine::TypeBuilder<ConsoleModeElement>& type);

    // Off by default, so a newly added keyword lets nothing through until it is enabled.
    bool enabled = false;
    std::string key;
};

/// The switches and filters of `DebugSystem`.
class DebugSettings final : public Miscellaneous::StaticScriptableObject<DebugSettings> {
public:
    static void Describe(engine::TypeBuilder<DebugSettings>& type);

    bool enableConsole = true;
    bool enableKelvaneMessages = false;
    bool enableFilter = false;
    std::vector<ConsoleModeElement> keywords;
    bool enableExceptFilter = false;
    std::vector<std::string> consoleExceptWords;
};

}  // namespace Kelvane::Systems::Debugging
