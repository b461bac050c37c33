#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class TweenRun;

/// Refers to a playing tween. It reads as empty once that has completed, been stopped or lost a target.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Ref<TweenRun> run) : run(run) {}

    explicit operator bool() const { return static_cast<bool>(run); }
    /// Leaves the targets as they are now.
    void Stop() const;
    /// Await this to go on when the tween is over, for whichever reason.
    Routine Completion() const { return WaitWhilePlaying(run); }

private:
    static Routine WaitWhilePlaying(Ref<TweenRun> run);

    Ref<TweenRun> run;
};

}  // namespace engine
