/*
 * Checks what reaches the log through `DebugSystem` under the console switch, the text filters and
 * missing settings. The expected lines are compared whole and in order, so a message that slips
 * through fails a test just as a lost one does.
 */
#include "framework/FrameworkTest.h"
#include "framework/systems/debugging/DebugSystem.h"

using namespace Kelvane::Systems::Debugging;
using testing::ElementsAre;

namespace {

using DebugSystemTest = FrameworkTest;

TEST_F(DebugSystemTest, TheSwitchSilencesEverythingButErrors) {
    DebugSystem::Log("abc");
    // A null text is logged as an empty one, with its prefix kept.
    DebugSystem::LogWarning(nullptr);
    DebugSystem::Log(static_cast<const char*>(nullptr));
    DebugSettings::Required().enableConsole = false;
    DebugSystem::Log(1);
    DebugSystem::LogWarning("lost");
    DebugSystem::LogError("kept");
    EXPECT_THAT(app.Lines(),
                ElementsAre("info: DEBUG : abc", "warning: DEBUG : ", "info: DEBUG : ", "error: kept"));
}

TEST_F(DebugSystemTest, FiltersApplyToTextOnly) {
    // `Sound` is not enabled and the last keyword has no key, so `Global` alone selects. The empty
    // except word must match nothing, or it would suppress each text.
    WriteSettings("DebugSettings", R"("enableFilter": true, "enableExceptFilter": true,
        "keywords": [{"enabled": true, "key": "Global"}, {"key": "Sound"}, {"enabled": true}],
        "consoleExceptWords": ["", "Invoke"])");
    for (const char* text : {"a Global line", "global", "Sound", "Global Invoke"}) DebugSystem::Log(text);
    // Numbers skip the filters: 42 contains no keyword and is logged all the same.
    DebugSystem::Log(42);
    EXPECT_THAT(app.Lines(), ElementsAre("info: DEBUG : a Global line", "info: DEBUG : 42"));
}

TEST_F(DebugSystemTest, FallsBackToThePlainLogWithoutSettings) {
    // Data of the wrong class counts as no settings at all.
    app.WriteData("resources/Settings/DebugSettings", R"({"class": "SoundSettings"})");
    DebugSystem::Log("abc");
    EXPECT_THAT(
        app.Lines(),
        ElementsAre("warning: DebugSystem : settings are null! Using standart engine.Log", "info: abc"));
}

}  // namespace
