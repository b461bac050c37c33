/*
 * Checks when a level counts as won or lost, against set times on the app's clock. Zombie levels
 * run under SceneController, while the last test uses PinCounter and DefeatChecker instead. The
 * fixture spawns a cannon with its input, and the input's object is switched off once a result is
 * settled.
 */
#include "levelplay/LevelPlayTest.h"
#include "levelplay/pins/PinCounter.h"
#include "levelplay/player/PlayerInput.h"
#include "units/combat/Hitpoints.h"

using namespace engine;

namespace {

class LevelRules : public LevelPlayTest {
protected:
    LevelRules() { SpawnCannon(); }

    /// The rule starts with the first frame, so its clock reads 0 on return.
    Ref<GameObject> StartZombieLevel(std::string_view units) {
        const auto level = app.Spawn(
            fmt::format(R"({{"components": {{"SceneController": {{}}}}, "children": [{}]}})", units));
        app.Step();
        return level;
    }

    static bool HasControl() { return PlayerInput::Instance()->Owner().IsActive(); }

    static constexpr std::string_view GUARD = R"({"tag": "Guard", "components": {"Hitpoints": {}}})";
};

TEST_F(LevelRules, TheLastDeathIsFoundAtTheNextWholeSecondAndWinsASecondLater) {
    const Ref<GameObject> level = StartZombieLevel(GUARD);
    app.RunFor(3.2);
    level->GetComponentInChildren<Hitpoints>()->TakeDamage(10, {});
    app.RunFor(0.7);
    EXPECT_TRUE(HasControl());
    app.RunFor(1);
    // The death at 3.2 s is found at 4 s: control remains at 3.9 s and is gone here at 4.9 s, but
    // the victory itself comes at 5 s, before the last check at 5.1 s.
    EXPECT_FALSE(HasControl());
    EXPECT_EQ(results, "");
    app.RunFor(0.2);
    EXPECT_EQ(results, "V");
}

TEST_F(LevelRules, DefeatWaitsForTheLastZombieAndForTheFallen) {
    const Ref<GameObject> level =
        StartZombieLevel(std::string(GUARD) + R"(, {"name": "Zombie", "tag": "Zombie"},
        {"name": "Fallen", "tag": "Man", "active": false, "components": {"Hitpoints": {"hp": 0}}})");
    canon->shots = 0;
    app.RunFor(3);
    level->FindDescendant("Zombie")->Destroy();
    level->FindDescendant("Fallen")->SetActive(true);
    app.RunFor(3);
    // No letter is ever removed from results, so this one check covers both waits: first the
    // Zombie holds defeat back, then the Fallen.
    EXPECT_EQ(results, "");

    level->FindDescendant("Fallen")->Destroy();
    app.RunFor(5);
    EXPECT_EQ(results, "D");
    EXPECT_FALSE(HasControl());
}

TEST_F(LevelRules, ALastShotThatIsNotYetLaunchedIsNoDefeat) {
    StartZombieLevel(GUARD);
    canon->shots = 1;
    app.RunFor(1.3);
    Drag();  // the check at 1.5 s falls between the trigger and the launch
    ASSERT_TRUE(canon->IsLaunchPending());
    app.RunFor(3);
    EXPECT_EQ(results, "");
}

TEST_F(LevelRules, AFoundVictoryIsNotOvertakenByDefeat) {
    canon->shots = 0;
    StartZombieLevel(R"({"name": "Dummy", "tag": "Man"})");
    app.RunFor(5);
    // With no shots left defeat is due as well, but Dummy has no Hitpoints and so does not count
    // as someone to beat.
    EXPECT_EQ(results, "V");
    EXPECT_THAT(app.Errors(), testing::ElementsAre(testing::HasSubstr("Dummy")));
}

TEST_F(LevelRules, PinsLeftThreeSecondsAfterTheLastShotLoseAndALateFallStillWins) {
    app.Spawn(R"({"components": {"PinCounter": {}, "DefeatChecker": {}}, "children": [{"tag": "Man"}]})");
    Shoot();
    Shoot();
    app.RunFor(4);
    Drag();
    // The three seconds run from the launch, which follows the drag after a delay, so 3.1 s is too
    // early and 3.3 s late enough.
    app.RunFor(3.1);
    EXPECT_EQ(results, "");
    app.RunFor(0.2);
    EXPECT_EQ(results, "D");

    PinCounter::Instance()->DecreasePinCount();
    // The single pin fell with the first call; this one must not win again.
    PinCounter::Instance()->DecreasePinCount();
    EXPECT_EQ(results, "DV");
}

}  // namespace
