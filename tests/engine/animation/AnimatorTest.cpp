/*
 * Drives an Animator with small clips and a controller written as JSON, and checks the pose of one
 * bone, the state name and the events raised. Frames last a thirtieth of a second, so the step
 * counts in the tests are clip times: 12 steps are 0.4 seconds. The fixture registers the event
 * receiver and writes the clips before it spawns the figure, as spawning looks them up by name.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Receives the clip events. Describe registers the private methods under the names that the clips
// use, and the tests read the counters.
class CueCounter final : public Component {
public:
    static void Describe(TypeBuilder<CueCounter>& type) {
        type.Method("Step", &CueCounter::Step);
        type.Method("Hit", &CueCounter::Hit);
        type.Method("End", &CueCounter::End);
    }

    int steps = 0;
    int hits = 0;
    int ends = 0;
    Callback<> onHit;

private:
    void Step() { ++steps; }
    void End() { ++ends; }
    void Hit() {
        ++hits;
        // Comes last, because the callback may destroy this very component and no member may be
        // touched afterwards.
        onHit();
    }
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        app.Register<CueCounter>();
        app.WriteData("test/Rest", R"({"class": "AnimationClip", "loop": true})");
        app.WriteData("test/Walk", R"({"class": "AnimationClip", "length": 0.5, "loop": true,
            "events": [{"time": 0, "method": "Step"}],
            "tracks": {"Arm": {"position": [[0, 0, 1, 0], [0.25, 4, 1, 0], [0.5, 0, 1, 0]]}}})");
        // The events are listed out of time order, yet Hit at 0.39 has to come before End at 0.8.
        app.WriteData("test/Swing", R"({"class": "AnimationClip", "length": 0.8,
            "events": [{"time": 0.8, "method": "End"}, {"time": 0.39, "method": "Hit"}],
            "tracks": {"Arm": {"rotation": [[0, 0, 80, 0]]}}})");
        // A transition without "from" can be taken from other states as well, so Swing interrupts
        // Walk, while Mill starts from Rest only. An exitTime of 1 means the end of the clip.
        // Rest, the first state, is where an animator begins.
        app.WriteData("test/Controller", R"({"class": "AnimatorController",
            "bones": ["Arm"], "floats": ["Pace"], "triggers": ["Walk", "Swing", "Mill"],
            "states": [{"name": "Rest", "clip": "test/Rest"},
                       {"name": "Walk", "clip": "test/Walk", "speedParameter": "Pace"},
                       {"name": "Mill", "clip": "test/Walk", "randomStart": true},
                       {"name": "Swing", "clip": "test/Swing"}],
            "transitions": [{"trigger": "Walk", "to": "Walk", "fade": 0},
                            {"from": "Rest", "trigger": "Mill", "to": "Mill", "fade": 0},
                            {"trigger": "Swing", "to": "Swing", "fade": 0.2},
                            {"from": "Swing", "exitTime": 1, "to": "Rest", "fade": 0}]})");
        animator = Spawn();
        arm = animator->Owner().FindDescendant("Arm");
        cues = animator->GetComponent<CueCounter>();
    }

    Ref<Animator> Spawn() {
        const Ref<GameObject> figure = app.Spawn(R"({
            "components": {"Animator": {"controller": "test/Controller"}, "CueCounter": {}},
            "children": [{"name": "Arm", "position": [0, 1, 0]}]})");
        return figure->GetComponent<Animator>();
    }

    void Walk(float pace) {
        animator->SetFloat(animator->ParameterId("Pace"), pace);
        animator->SetTrigger("Walk");
    }

    float ArmYaw() const { return ToEuler(arm->LocalRotation()).y; }

    TestApp app;
    Ref<Animator> animator;
    Ref<GameObject> arm;
    Ref<CueCounter> cues;
};

TEST_F(AnimatorTest, FadesIntoATriggeredStateRaisesItsEventsOnceAndLeavesAtTheExitTime) {
    // After 3 frames, 0.1 of the 0.2 seconds of fade have passed, so the arm is halfway to 80
    // degrees. Frame 11 is at 0.367 seconds, before Hit at 0.39, and frame 12 at 0.4 is past it.
    // Frame 23 is at 0.767, still inside the clip of 0.8; by frame 27 the state has changed.
    animator->SetTrigger("Swing");
    app.Step(3);
    EXPECT_NEAR(ArmYaw(), 40, 0.1);
    app.Step(8);
    EXPECT_NEAR(ArmYaw(), 80, 0.1);
    EXPECT_EQ(cues->hits, 0);
    app.Step();
    EXPECT_EQ(cues->hits, 1);
    app.Step(11);
    EXPECT_EQ(animator->StateName(), "Swing");

    app.Step(4);
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_NEAR(ArmYaw(), 0, 0.1);
    EXPECT_EQ(cues->hits, 1);
    EXPECT_EQ(cues->ends, 1);
}

TEST_F(AnimatorTest, ARepeatedTriggerRestartsOnlyAClipThatDoesNotLoop) {
    // Six frames make 0.2 seconds, less than a lap of 0.5, so a second Step could only come from a
    // restart.
    for (int i = 0; i < 3; ++i) {
        Walk(1);
        app.Step(2);
    }
    EXPECT_EQ(cues->steps, 1);

    for (int i = 0; i < 3; ++i) {
        animator->SetTrigger("Swing");
        // 13 frames are 0.433 seconds, past Hit but short of End. Three hits and no end therefore
        // mean that each trigger started the clip again.
        app.Step(13);
    }
    EXPECT_EQ(cues->hits, 3);
    EXPECT_EQ(cues->ends, 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesIt) {
    animator->SetTrigger("Swing");
    app.Step();
    // Mill can be entered from Rest only, so the trigger stays pending while Swing plays. At about
    // 0.53 seconds Swing is still on; at 1.03 it has ended at 0.8, passed through Rest and given
    // way to Mill.
    animator->SetTrigger("Mill");
    app.RunFor(0.5);
    EXPECT_EQ(animator->StateName(), "Swing");
    app.RunFor(0.5);
    EXPECT_EQ(animator->StateName(), "Mill");
    EXPECT_THROW(animator->SetTrigger("Dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, TheSpeedAndTheStatesParameterScaleTime) {
    // Pace 0.5 times speed 0.5 is a quarter of normal time, so one second reaches 0.25 in the
    // clip, where the key has x at 4.
    Walk(0.5f);
    animator->SetSpeed(0.5f);
    app.RunFor(1);
    EXPECT_NEAR(arm->LocalPosition().x, 4, 0.01);

    animator->SetSpeed(0);
    app.RunFor(0.4);
    EXPECT_NEAR(arm->LocalPosition().x, 4, 0.01);

    // Two laps in every frame.
    animator->SetSpeed(60);
    app.Step(3);
    EXPECT_EQ(cues->steps, 7);
}

TEST_F(AnimatorTest, ARandomStartKeepsACrowdOutOfStep) {
    const Ref<Animator> other = Spawn();
    // Both figures get the trigger in the same frame, so without the random start their arms would
    // match exactly.
    animator->SetTrigger("Mill");
    other->SetTrigger("Mill");
    app.Step();
    EXPECT_NE(arm->LocalPosition(), other->Owner().FindDescendant("Arm")->LocalPosition());
}

TEST_F(AnimatorTest, LeavesTheBonesAloneWhileOffAndThenFadesFromTheirPose) {
    Walk(1);
    app.Step(3);
    animator->SetEnabled(false);
    // A pose set by hand must survive while the animator is off. Once on again it begins at Rest,
    // not Walk, and blends from this pose: after one frame the yaw is just below 60, and within
    // 0.3 seconds the arm is back where it was spawned.
    arm->SetLocalPose({{0, 3, 0}, FromEuler({0, 60, 0})});
    app.Step(3);
    EXPECT_NEAR(ArmYaw(), 60, 0.1);

    animator->SetEnabled(true);
    app.Step();
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_THAT(ArmYaw(), testing::AllOf(testing::Gt(50), testing::Lt(59.9)));
    app.RunFor(0.3);
    EXPECT_NEAR(ArmYaw(), 0, 0.1);
    EXPECT_EQ(arm->LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, SwitchingOffAndOnWithinAFrameDoesNotDoubleTheSpeed) {
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->SetTrigger("Swing");
    // 11 frames are 0.367 seconds, short of Hit at 0.39. Updated twice a frame, the clip would be
    // at 0.733 and Hit would have been raised.
    app.Step(11);
    EXPECT_EQ(cues->hits, 0);
}

TEST_F(AnimatorTest, AnOverrideReplacesAPlayingClipForOneAnimatorOnly) {
    const Ref<Animator> other = Spawn();
    const auto layer = std::make_shared<OverrideLayer>(animator->Controller());
    animator->SetOverrides(layer);
    app.Step();

    // A name that the controller does not have is accepted and changes nothing. Replacing a known
    // one takes effect while it plays, and a null clip below brings the original back.
    layer->Replace("Unknown", Assets::Load<AnimationClip>("test/Walk"));
    layer->Replace("Rest", Assets::Load<AnimationClip>("test/Swing"));
    app.RunFor(0.3);
    EXPECT_NEAR(ArmYaw(), 80, 0.1);
    EXPECT_EQ(other->Owner().FindDescendant("Arm")->LocalRotation(), NoRotation);

    layer->Replace("Rest", nullptr);
    app.RunFor(0.3);
    EXPECT_NEAR(ArmYaw(), 0, 0.1);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsFigureAndCreateOthers) {
    // Destroys the figure while its own event is being raised and adds eight more animators during
    // the same update. The new figures have no onHit, so the chain ends there.
    cues->onHit = [&] {
        animator->Owner().DestroyNow();
        for (int i = 0; i < 8; ++i) Spawn();
    };
    animator->SetTrigger("Swing");
    // Brings the clip to 0.3 seconds. At speed 10 a frame then covers 0.333, so the first one
    // passes Hit at 0.39.
    app.App().Step(0.3);
    animator->SetSpeed(10);
    app.Step(3);
    EXPECT_FALSE(animator);
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

TEST_F(AnimatorTest, BadDataIsReportedWithItsReason) {
    // The prefixes leave their JSON open and each case closes it. All cases go to the same path,
    // so each load has to read the text just written and not an earlier one.
    const std::string clip = R"({"class": "AnimationClip", )";
    const std::string controller = R"({"class": "AnimatorController", "floats": ["F"], )";
    const std::string oneState = controller + R"("states": [{"name": "A", "clip": "test/Rest"}], )";
    const std::pair<std::string, std::string> cases[] = {
        {clip + R"("tracks": {"Arm": {"rotation": [[1, 0, 0, 0], [1, 0, 0, 0]]}}})", "must rise"},
        {clip + R"("tracks": {"Arm": {"position": [[2, 0, 0, 0]]}}})", "a key lies after"},
        {clip + R"("events": [{"time": 2, "method": "Hit"}]})", "the event lies after"},
        {controller + R"("states": []})", "needs a state"},
        {controller + R"("states": [{"name": "A"}]})", "needs a clip"},
        {controller + R"("states": [{"clip": "test/Rest"}, {"clip": "test/Rest"}]})", "two states"},
        {controller + R"("states": [{"clip": "test/Rest", "speedParameter": "G"}]})", "is no float"},
        {oneState + R"("transitions": [{"to": "B", "exitTime": 1}]})", "is no state"},
        {oneState + R"("transitions": [{"to": "A", "trigger": "F"}]})", "is no trigger"},
        {oneState + R"("transitions": [{"to": "A"}]})", "needs a trigger or an exit time"},
    };
    for (const auto& [text, reason] : cases) {
        app.WriteData("test/Bad", text);
        EXPECT_THAT([] { Assets::Get().LoadPrivate("test/Bad"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace engine
