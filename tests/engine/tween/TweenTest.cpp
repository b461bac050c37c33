/*
 * Plays tweens on a scene object, steps the app and checks where the object ends up. The tests
 * cover chained and parallel changes, a frame longer than the whole chain, and tweens cut short by
 * a destroyed target, an exception or their own callback.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

struct Waiter : Component {
    Routine Await(TweenHandle tween) {
        co_await tween.Completion();
        finishedAt = Time::Now();
    }

    // Stays negative until the coroutine resumes, so a wait that never ends fails the check.
    double finishedAt = -1;
};

struct TweenTest : testing::Test {
    TestApp app;
    Ref<GameObject> object = GameObject::Create("Mover");
};

TEST_F(TweenTest, ASequenceStartsEachChangeFromWhereTheLastEnded) {
    const Ref<Waiter> waiter = app.SpawnWith<Waiter>();
    // The move fills second 0 to 1, the interval 1 to 2 and the jump 2 to 3, with the rotation
    // beside the jump until 2.5.
    const TweenHandle tween = Tween::Move(object, {4, 0, 0}, 1)
                                  .Interval(1)
                                  .Then(Tween::Jump(object, {4, 0, 6}, 2, 1))
                                  .With(Tween::Rotate(object, FromEuler({0, 90, 0}), 0.5f))
                                  .Play();
    waiter->StartRoutine(waiter->Await(tween));

    app.RunFor(0.5);
    // Halfway, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the 4 units.
    EXPECT_NEAR(object->Position().x, 3, 1e-3) << "eases out by default";
    app.RunFor(1.4);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(object->Rotation(), NoRotation);
    app.RunFor(0.6);
    // At 2.5 seconds the jump is at its peak of 2, halfway from z 0 to 6.
    EXPECT_LT(glm::distance(object->Position(), Vec3(4, 2, 3)), 1e-3);
    EXPECT_NEAR(ToEuler(object->Rotation()).y, 90, 0.1);
    app.RunFor(1);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 6));
    EXPECT_NEAR(waiter->finishedAt, 3, 0.07);
}

TEST_F(TweenTest, OneLongFrameFinishesEveryChangeInOrderAndOnlyUnscaledOnesRunAtScaleZero) {
    Time::SetScale(0);
    int calls = 0;
    Tween::Rotate(object, FromEuler({0, 90, 0}), 0.1f).Play();
    Tween::Move(object, Vec3{1}, 1)
        .Then(Tween::Call(object, [&] { ++calls; }))
        .Then(Tween::Move(object, Vec3{5}, 1))
        .Unscaled()
        .Play();
    app.App().Step(10);
    app.Step();
    EXPECT_EQ(object->Position(), Vec3(5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object->Rotation(), NoRotation);
}

TEST_F(TweenTest, EndsWithItsTargetItsStopOrItsException) {
    const Ref<GameObject> doomed = GameObject::Create("Doomed");
    const TweenHandle orphan = Tween::Move(doomed, Vec3{1}, 9).Play();
    const TweenHandle failing =
        Tween::Value(object, 0, 1, 9, [](float) { throw std::runtime_error("no"); }).Play();
    int calls = 0;
    TweenHandle selfStopping;
    // The handle is declared beforehand because the callback captures it by reference to stop its
    // own tween. Starting twenty more from inside the callback must not disturb the update in
    // progress.
    selfStopping = Tween::Value(object, 0, 1, 9, [&](float) {
                       ++calls;
                       selfStopping.Stop();
                       for (int i = 0; i < 20; ++i) Tween::Move(object, Vec3{2}, 0).Play();
                   }).Play();
    doomed->Destroy();
    app.Step(3);

    EXPECT_FALSE(orphan || failing || selfStopping);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(object->Position(), Vec3(2));
    EXPECT_EQ(app.Errors(), std::vector<std::string>{"Mover: no"});
}

}  // namespace
