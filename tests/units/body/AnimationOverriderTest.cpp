/*
 * Checks which clip a unit plays after overrides and triggers, and when its start delay ends. Each
 * test clip turns the hips by its own yaw, so the measured angle tells which clip is playing.
 * Spawn must come first, since it sets the unit and animator that the other steps read.
 */
#include <gmock/gmock.h>

#include "support/GameApp.h"
#include "units/ai/AiTriggers.h"
#include "units/body/AnimationOverrider.h"

namespace {

using namespace engine;

class AnimationOverriderTest : public testing::Test {
protected:
    AnimationOverriderTest() {
        for (const int yaw : {10, 20, 30}) {
            // Doubled braces come out of the format as single ones, and only the empty pair takes
            // the yaw.
            app.WriteData(fmt::format("test/Yaw{}", yaw), fmt::format(R"({{"class": "AnimationClip",
                "tracks": {{"Hips": {{"rotation": [[0, 0, {}, 0]]}}}}}})",
                                                                      yaw));
        }
    }

    ~AnimationOverriderTest() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    // The fields go inside the braces of AnimationOverrider, so they are bare JSON members. The
    // triggers sit on the parent and the animator on the child figure.
    void Spawn(const std::string& fields) {
        unit = app.Spawn(R"({"components": {"AiTriggers": {}}, "children": [
            {"template": "templates/figures/Man", "components": {"AnimationOverrider": {)" +
                         fields + "}}}]}");
        animator = unit->GetComponentInChildren<Animator>();
    }

    float YawAfter(AiTriggerType trigger) {
        unit->GetComponent<AiTriggers>()->InvokeTrigger(trigger);
        app.RunFor(0.5);
        return ToEuler(unit->FindDescendant("Hips")->LocalRotation()).y;
    }

    GameApp app;
    Ref<GameObject> unit;
    Ref<Animator> animator;
};

TEST_F(AnimationOverriderTest, TheLastOverrideIdlesUntilAnAlertScaresTheUnitForGood) {
    Spawn(R"("scared": "test/Yaw30",
             "overrideAnimations": [{"animationClip": "test/Yaw10"}, {"animationClip": "test/Yaw20"}])");
    // Damage leaves the last override in the list, 20 and not 10. After the alert, leaving a state
    // must not bring 20 back.
    EXPECT_NEAR(YawAfter(AiTriggerType::TakeDamage), 20, 0.1);
    EXPECT_NEAR(YawAfter(AiTriggerType::Alert), 30, 0.1);
    EXPECT_NEAR(YawAfter(AiTriggerType::AiStateExit), 30, 0.1);
}

TEST_F(AnimationOverriderTest, WithoutAScaredClipAnAlertChangesNothing) {
    Spawn(R"("overrideAnimations": [{"animationClip": "test/Yaw10"}])");
    EXPECT_NEAR(YawAfter(AiTriggerType::Alert), 10, 0.1);
}

TEST_F(AnimationOverriderTest, TheStartDelayEndsEvenIfTheUnitIsHiddenMeanwhile) {
    Spawn(R"("startDelay": 1)");
    app.RunFor(0.9);
    EXPECT_EQ(animator->Speed(), 0);
    unit->SetActive(false);
    unit->SetActive(true);
    // This makes 1.1 s in all, just past the delay of 1 s. Had hiding restarted the delay, the
    // speed would still be 0.
    app.RunFor(0.2);
    EXPECT_EQ(animator->Speed(), 1);
}

}  // namespace
