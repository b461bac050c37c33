/*
 * Checks when coroutines on a component resume, what stops them and how their handles and
 * exceptions end. A routine runs at once up to its first wait, inside the call that starts it, and
 * the app's frames resume it later. Counters held by the tests record how often that happened.
 * Routines stop when their object is deactivated, tasks do not, and both end with their scene.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "support/TestApp.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Routines : public testing::Test {
protected:
    ~Routines() override { Probe::Reset(); }

    TestApp app;
    // Declared after the app because its initialiser spawns into it.
    Ref<Probe> probe = app.SpawnWith<Probe>();
    int steps = 0;
};

/// Counts once, calls `action`, counts again, and from then on counts once after each wait.
template <class W>
Routine Count(
    int* steps, W wait, std::function<void()> action = [] {}) {
    // The pointer must stay valid for as long as the routine may be resumed.
    ++*steps;
    action();
    for (;;) {
        ++*steps;
        co_await wait;
    }
}

Routine Finish() {
    co_return;
}

Task Fail() {
    // The wait lets the caller receive a live handle before the exception comes.
    co_await NextFrame{};
    throw std::runtime_error("broken");
}

TEST_F(Routines, EachWaitFollowsItsOwnClock) {
    // Starting adds two to each count, so from -2 they stand at zero and then count the waits that
    // ended.
    int scaled = -2, real = -2, physics = -2, frames = -2;
    probe->StartRoutine(Count(&scaled, WaitSeconds{0.1f}));
    probe->StartRoutine(Count(&real, WaitRealSeconds{0.1f}));
    probe->StartRoutine(Count(&physics, WaitPhysicsStep{}));
    probe->StartRoutine(Count(&frames, NextFrame{}));
    app.RunFor(1);
    // One second holds ten waits of 0.1 s, 50 physics steps and 30 frames.
    EXPECT_THAT((std::array{scaled, real, physics, frames}), ElementsAre(10, 10, 50, 30));

    Time::SetScale(0);
    app.RunFor(1);
    // With scaled time halted, the real clock and the frames go on by as much again, while the
    // other two stand still.
    EXPECT_THAT((std::array{scaled, real, physics, frames}), ElementsAre(10, 20, 50, 60));
}

TEST_F(Routines, OneThatIsStoppedWhileItRunsGoesOnToItsNextWait) {
    const std::function<void()> stoppers[] = {[&] { probe->StopAllRoutines(); },
                                              [&] { probe->Owner().SetActive(false); },
                                              [&] { probe->Owner().DestroyNow(); }};
    for (const auto& stop : stoppers) {
        // Earlier stoppers leave the probe inactive or destroyed. They reach it through the
        // fixture, so they act on the one assigned here.
        probe = app.SpawnWith<Probe>();
        steps = 0;
        // The routine is stopped before the start returns, so the handle comes back empty.
        EXPECT_FALSE(probe->StartRoutine(Count(&steps, NextFrame{}, stop)));
        app.Step(3);
        // The code after the stopper still ran to the wait, which makes two; three more frames add
        // nothing.
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(Routines, AHandleEmptiesWhenTheRoutineEnds) {
    // Finish has no wait and is over before the handle is returned.
    EXPECT_FALSE(probe->StartRoutine(Finish()));
    const RoutineHandle failing = probe->StartRoutine(Fail());
    EXPECT_TRUE(failing);
    app.Step(3);
    EXPECT_FALSE(failing);
    EXPECT_THAT(app.Errors(), ElementsAre("Probe (Probe): broken"));
}

TEST_F(Routines, TasksAndDelayedCallsOutlastDeactivationButNotTheirScene) {
    app.WriteData("scenes/Empty", "{}");
    // Both coroutines add to the same counter, two each at the start, and neither wait ends before
    // the scene goes.
    const RoutineHandle routine = probe->StartRoutine(Count(&steps, WaitSeconds{9}));
    const RoutineHandle task = probe->StartTask(Count(&steps, WaitSeconds{1}));
    probe->CallLater("Count", 0.5f);
    probe->Owner().SetActive(false);
    app.RunFor(0.5);
    EXPECT_FALSE(routine);
    EXPECT_TRUE(task);
    EXPECT_EQ(probe->number, 1);

    // Half a second has passed, so the task still has half of its wait ahead when the scene takes
    // it away.
    Scenes::Load("Empty");
    app.RunFor(2);
    EXPECT_FALSE(task);
    // Still the four from the start: the task was dropped, not resumed early.
    EXPECT_EQ(steps, 4);
}

Task Hop(std::thread::id* worker, std::uint64_t* returnedInFrame) {
    // The id is taken on the worker, and the code after the await runs in a frame of the app
    // again.
    Task work = RunOnWorker([worker] { *worker = std::this_thread::get_id(); });
    co_await work;
    *returnedInFrame = Time::FrameCount();
    Task failing = RunOnWorker([] { throw std::runtime_error("from the worker"); });
    co_await failing;
    *returnedInFrame = 0;
}

TEST_F(Routines, AWorkerHopReturnsOnTheNextFrameWithItsException) {
    // Starts as this thread's own id, so the check below fails if the work was not run elsewhere.
    std::thread::id worker = std::this_thread::get_id();
    std::uint64_t returnedInFrame = 0;
    probe->StartTask(Hop(&worker, &returnedInFrame));
    app.Step(3);
    EXPECT_NE(worker, std::this_thread::get_id());
    // Tells two things: the first hop came back in frame 1, and the second await threw, since
    // otherwise the value would have been set to 0.
    EXPECT_EQ(returnedInFrame, 1u);
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("from the worker")));
}

}  // namespace
