/*
 * Checks when touch control starts and ends and which value it reports in between. Listeners
 * append a sign to one string for each notice, '(' for a start, '.' for data and ')' for an end,
 * so a single comparison covers both the number and the order of notices. Finger events are queued
 * and take effect as the app steps.
 */
#include "levelplay/LevelPlayTest.h"
#include "levelplay/player/PlayerInput.h"

using namespace engine;

namespace {

class TouchControl : public LevelPlayTest {
protected:
    /// A pixel of movement gives a raw value of 1.
    void Start(std::string_view moreFields = "") {
        // The extra fields follow the last one directly, so a non-empty argument must begin with a
        // comma.
        SpawnCannon(2, fmt::format(R"("inputMode": "Delta", "updateMode": "Update", "sensitivity": 5.4 {})",
                                   moreFields));
        input = PlayerInput::Instance();
        input->OnControlStart.Add([this] { notices += '('; });
        input->OnControlEnd.Add([this] { notices += ')'; });
    }

    std::string notices;
    Ref<PlayerInput> input;
};

TEST_F(TouchControl, ADragThatBeginsOnTheInterfaceStartsWhenTheFingerLeavesIt) {
    app.Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0.5]}, "Image": {}, "Button": {}}}]})");
    Start();
    Hold({0, 10});
    EXPECT_EQ(notices, "");
    // The button fills the lower half of the canvas; this point lies above it.
    Input::QueueFingerMove({200, 700});
    app.Step();
    Release();
    EXPECT_EQ(notices, "()");
}

TEST_F(TouchControl, AFingerDownEarlyStartsAtHalfASecondAndAReleaseEndsAtOnce) {
    // The input is spawned without a cannon and the finger goes down before the first step, so the
    // half second runs from the launch of control itself.
    app.Spawn(R"({"components": {"PlayerInput": {"DontDestroyOnLoad": false, "updateMode": "Update"}}})");
    input = PlayerInput::Instance();
    input->OnControlStart.Add([this] { notices += '('; });
    input->OnControlData.Add([this] { notices += '.'; });
    input->OnControlEnd.Add([this] { notices += ')'; });
    Input::QueueFingerDown({200, 300});
    app.RunFor(0.45);
    EXPECT_EQ(notices, "");
    app.RunFor(0.1);
    EXPECT_THAT(notices, testing::StartsWith("(."));

    notices.clear();
    Release();
    EXPECT_EQ(notices, ")");
}

TEST_F(TouchControl, TheValueIsAveragedOverTheWindow) {
    Start(R"(, "integrationDeph": 4)");
    Hold({40, 0});
    EXPECT_NEAR(input->ControlData().x, 10, 1e-3);
    // The 40 pixels of one frame are spread over 4 frames, 40 / 4 = 10. They stay in the window
    // for three more steps and drop out at the fourth.
    app.Step(3);
    EXPECT_NEAR(input->ControlData().x, 10, 1e-3);
    app.Step();
    EXPECT_EQ(input->ControlData().x, 0);
}

TEST_F(TouchControl, TheValueFadesAfterTheReleaseAndATouchResumesTheSameDrag) {
    Start(R"(, "fadingAfterRelease": 0.5)");
    Drag({10, 0});
    app.RunFor(0.2);
    // The fade is linear: 10 * (1 - 0.2 / 0.5) = 6.
    EXPECT_NEAR(input->ControlData().x, 6, 1e-3);

    Drag({10, 0});
    // Counted from the first release, 0.6 seconds would have passed and ended the drag. The second
    // touch restarts the fade, so the end comes 0.5 seconds after the second release.
    app.RunFor(0.4);
    EXPECT_EQ(notices, "(");
    app.RunFor(0.2);
    EXPECT_EQ(notices, "()");
    EXPECT_EQ(input->ControlData(), Vec2(0));
}

TEST_F(TouchControl, AnInterstitialEndsControlInTheMiddleOfADragWithoutAShot) {
    Start();
    Hold({10, 0});
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::InterstitialStart);
    Release();
    Drag();
    EXPECT_EQ(notices, "(");
    EXPECT_EQ(canon->shots, 3);
}

TEST_F(TouchControl, TheDefaultModeReadsTheStickOncePerPhysicsStep) {
    SpawnCannon(2, R"("sensitivity": 2)");
    int ticks = 0;
    PlayerInput::Instance()->OnControlData.Add([&] { ++ticks; });
    Hold({300, 0});
    EXPECT_NEAR(PlayerInput::Instance()->ControlData().x, 2, 1e-3);

    // Clears the ticks of the hold. The running second then gives 50 physics steps, and the second
    // at scale 0 gives none.
    ticks = 0;
    app.RunFor(1);
    Time::SetScale(0);
    app.RunFor(1);
    EXPECT_EQ(ticks, 50);
}

}  // namespace
