/*
 * Drives one chain of coroutines from wait to wait. A wait passes the innermost handle and its
 * duration to Suspend, IsDue compares them with the phase and the clock, and Resume goes on from
 * exactly that handle.
 */
#include "engine/scene/RoutineRun.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
/// Durations are floats: without some slack, a wait of 0.1 s would outlast three frames of 1/30 s.
constexpr double Slack = 1e-5;
}  // namespace

RoutineRun::RoutineRun(Object& owner, Routine started)
    : owner(owner), routine(std::move(started)), resumePoint(routine->handle) {
    // An awaited routine copies this pointer from its caller, so setting it on the outermost one
    // lets the waits of the whole chain find this run.
    routine->handle.promise().run = this;
}

bool RoutineRun::IsDue(RoutinePhase phase) const {
    if (IsOver()) return false;
    switch (waitKind) {
        case Wait::Kind::PhysicsStep:
            return phase == RoutinePhase::PhysicsStep && Time::StepCount() > waitBegan;
        case Wait::Kind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case Wait::Kind::ScaledTime:
        case Wait::Kind::UnscaledTime:
            // A wait of 0 seconds is over by the clock at once; the frame count is what holds it
            // until a later frame.
            return phase == RoutinePhase::Frame && Time::FrameCount() > waitBegan &&
                   Clock() + Slack >= waitEnds;
    }
    return false;
}

void RoutineRun::Resume() {
    running = true;
    resumePoint.resume();
    running = false;

    const bool finished = routine->handle.done();
    if (finished) Guarded(owner, [&] { routine->await_resume(); });
    if (finished || stopped) Stop();
}

void RoutineRun::Suspend(std::coroutine_handle<> at, Wait::Kind kind, double seconds) {
    resumePoint = at;
    // Set before the deadline is computed, because Clock picks game time or real time by waitKind.
    waitKind = kind;
    waitBegan = kind == Wait::Kind::PhysicsStep ? Time::StepCount() : Time::FrameCount();
    waitEnds = Clock() + seconds;
}

void RoutineRun::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it executes. One that stops itself is only marked
    // here, and Resume destroys it once it has suspended.
    if (!running) routine.reset();
}

double RoutineRun::Clock() const {
    return waitKind == Wait::Kind::ScaledTime ? Time::Now() : Time::UnscaledNow();
}

}  // namespace engine
