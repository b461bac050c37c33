/*
 * Checks how experience turns into progress levels, how changes are announced, and which features
 * a level unlocks. The fixture writes thresholds of 10, 20 and 30 before start-up; tests then
 * switch single settings and drive the system through `AddXP` and `OpenNextLevel`. Values placed
 * in the preferences before `StartUp` serve as saved progress.
 */
#include <climits>

#include "engine/core/Preferences.h"
#include "framework/FrameworkTest.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "framework/systems/progress/ProgressSystem.h"

using namespace Kelvane::Systems::GlobalEvents;
using namespace Kelvane::Systems::Progress;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct ProgressTest : FrameworkTest {
    ProgressTest() {
        WriteSettings("ProgressSettings", R"("UseXP": true, "OpenLevelsWithXP": true,
            "levelSettings": [{"XpRequired": 10}, {"XpRequired": 20}, {"XpRequired": 30}],
            "featureSettings": [{"Name": "Shop", "ProgressLevelRequired": 2}])");
    }

    static ProgressSystem& Progress() { return *ProgressSystem::Instance(); }
    static ProgressSettings& Settings() { return ProgressSettings::Required(); }
};

TEST_F(ProgressTest, LevelsArePaidForOneByOneAndEachStepIsAnnounced) {
    // With clearing on, each level is paid for out of the XP: 35 - 10 = 25 opens level 1, 25 - 20
    // = 5 opens level 2, and 5 does not reach 30.
    Settings().ClearXPAfterEachLevel = true;
    StartUp();
    std::string heard;
    Progress().OnXPChanged.Add([&](int xp) { heard += fmt::format("xp{}", xp); });
    Progress().OnProgressLevelChanged.Add([&](int level) { heard += fmt::format("level{}", level); });
    // The bus is told right after the system's own event, so `X` follows each `xp` and `L` each
    // `level`.
    GlobalEventsSystem::Instance()->SubscribeToAll(
        [&](GlobalEventType type) { heard += type == GlobalEventType::XPChanged ? "X " : "L "; });
    Progress().AddXP(35);
    // Adding nothing announces nothing, while -50 takes the remaining 5 down to 0 and is announced
    // once.
    Progress().AddXP(0);
    Progress().AddXP(-50);
    EXPECT_EQ(heard, "xp35X xp25X level1L xp5X level2L xp0X ");
}

TEST_F(ProgressTest, ThresholdsKeepTheXPAndCountOnlyWhenSwitchedOn) {
    Settings().OpenLevelsWithXP = false;
    StartUp();
    // 34 is past the last threshold, yet no level opens while the switch is off.
    Progress().AddXP(34);
    EXPECT_EQ(Progress().CurrentProgressLevel(), 0);
    Settings().OpenLevelsWithXP = true;
    // One more point makes the check run with the switch on. 35 covers 10, 20 and 30 at once, so
    // three levels open and the XP stays whole.
    Progress().AddXP(1);
    EXPECT_EQ(Progress().CurrentProgressLevel(), 3);
    EXPECT_EQ(Progress().CurrentXP(), 35);
    Progress().ResetProgress();
    EXPECT_EQ(Progress().CurrentProgressLevel() + Progress().CurrentXP(), 0);
}

TEST_F(ProgressTest, WhatWouldOverflowStaysUnchanged) {
    // Both values must be stored before `StartUp`, which loads them.
    engine::Preferences::SetInt("Resource_ProgressLevel", INT_MAX);
    engine::Preferences::SetInt("Resource_XP", 5);
    StartUp();
    Progress().OpenNextLevel();
    // 5 + INT_MAX does not fit an int, so the addition is dropped as a whole instead of being cut
    // to the maximum.
    Progress().AddXP(INT_MAX);
    EXPECT_EQ(Progress().CurrentProgressLevel(), INT_MAX);
    EXPECT_EQ(Progress().CurrentXP(), 5);
}

TEST_F(ProgressTest, XPThatIsSwitchedOffWorksUnderProtest) {
    Settings().UseXP = false;
    StartUp();
    // The amount is still added; the switch brings an error message, not a refusal.
    Progress().AddXP(5);
    EXPECT_GT(app.Logged("error: [ProgressSystem] - В настройках системы прогресса отключено"), 0);
    app.ClearLog();
    Progress().ResetProgress();
    EXPECT_TRUE(app.Errors().empty());
    // With XP switched off, a reset leaves the stored XP alone and logs no error.
    EXPECT_EQ(engine::Preferences::GetInt("Resource_XP"), 5);
}

TEST_F(ProgressTest, FeaturesUnlockAtTheirLevel) {
    StartUp();
    // The enum value is the hash of the feature's name, so a feature declared in data can be
    // addressed without a named constant.
    const GameFeatureType shop{Kelvane::Miscellaneous::NameHash("Shop")};
    Progress().OpenNextLevel();
    EXPECT_FALSE(Progress().FeatureIsUnlocked(shop));
    Progress().OpenNextLevel();
    EXPECT_TRUE(Progress().FeatureIsUnlocked(shop));
    // This goes to 999, far beyond the three levels in the settings.
    Progress().UnlockAllLevels();
    EXPECT_EQ(Progress().CurrentProgressLevel(), 999);

    EXPECT_THAT([] { Progress().FeatureIsUnlocked(GameFeatureType::None); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("Не найдено фичи типа None в настройках ProgressSettings!")));
    // The failure shows twice: the settings log this shorter line, and the system throws the
    // longer text above.
    EXPECT_THAT(app.Errors(), ElementsAre("ProgressSettings - Не найдена фича типа None!"));
}

}  // namespace
