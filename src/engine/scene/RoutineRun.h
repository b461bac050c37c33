#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

/// The moments of a frame at which routines go on.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

/// A started routine, with the routines it awaits, and what the innermost of them waits for.
class RoutineRun {
public:
    RoutineRun(Object& owner, Routine routine);

    bool IsOver() const { return !routine || stopped; }
    bool IsDue(RoutinePhase phase) const;

    /// Runs to the next wait or to the end, and logs an exception that ends it.
    void Resume();
    void Suspend(std::coroutine_handle<> at, Wait::Kind kind, double seconds);
    void Stop();

private:
    double Clock() const;

    Object& owner;  // ends its routines before its memory goes
    std::optional<Routine> routine;
    std::coroutine_handle<> resumePoint;
    bool running = false;
    bool stopped = false;

    Wait::Kind waitKind = Wait::Kind::UnscaledTime;
    /// The frame or physics step in which the wait began.
    std::uint64_t waitBegan = 0;
    double waitEnds = 0;
};

}  // namespace engine
