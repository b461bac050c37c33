/*
 * Queues finger events as the platform would between frames and checks what the game sees in each
 * following frame. A press and a release each get a frame of their own, so a quick tap is not
 * lost.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestApp.h"

using namespace engine;

TEST(Input, AFlickBetweenTwoFramesIsPlayedOutStepByStep) {
    TestApp app;
    Input::QueueFingerDown({100, 100});
    Input::QueueFingerMove({110, 120});
    Input::QueueFingerMove({130, 150});
    Input::QueueFingerUp();
    Input::QueueFingerDown({400, 400});

    struct Frame {
        int touches;
        bool wentDown;
        Vec2 position;
        Vec2 delta;
    };
    // Both moves merge into one frame with the delta (130 - 100, 150 - 100); the release and the
    // next press wait their turn.
    for (const Frame& expected : {Frame{1, true, {100, 100}, {0, 0}}, Frame{1, false, {130, 150}, {30, 50}},
                                  Frame{0, false, {130, 150}, {0, 0}}, Frame{1, true, {400, 400}, {0, 0}},
                                  Frame{1, false, {400, 400}, {0, 0}}}) {
        app.Step();
        EXPECT_EQ(Input::TouchCount(), expected.touches);
        EXPECT_EQ(Input::WentDown(), expected.wentDown);
        EXPECT_EQ(Input::TouchPosition(), expected.position);
        EXPECT_EQ(Input::TouchDelta(), expected.delta);
    }
}

TEST(Input, TheStickLeansFromWhereTheFingerLandedAndNoFurtherThanOne) {
    TestApp app;
    // A move without a finger down presses nothing.
    Input::QueueFingerMove({10, 10});
    app.Step();
    EXPECT_FALSE(Input::IsStickPressed());

    Input::QueueFingerDown({200, 200});
    Input::QueueFingerMove({200, 227});
    app.Step(2);
    EXPECT_TRUE(Input::IsStickPressed());
    EXPECT_EQ(Input::StickValue(), Vec2(0, 0.2f));

    // The offset (300, 400) is 500 long, so it is cut to length one with its direction kept: (0.6,
    // 0.8).
    Input::QueueFingerMove({500, 600});
    app.Step();
    EXPECT_NEAR(glm::distance(Input::StickValue(), Vec2(0.6f, 0.8f)), 0, 1e-5);

    Input::QueueFingerUp();
    app.Step();
    EXPECT_EQ(Input::StickValue(), Vec2(0));
}
