/*
 * Plays one tween: the frame times add up, the changes are applied in the order they were added,
 * and the run retires when the length is reached, a target is gone or a change throws.
 */
#include "engine/tween/TweenRun.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void TweenRun::Advance() {
    time += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    for (std::size_t i = 0; i < states.size() && IsAlive(); ++i) {
        const Tween::Change& change = tween.changes[i];
        const Object* target = change.target.Get();
        // Stays false when the call throws or the target is gone; the latter counts even for a
        // change that is already finished or has yet to start.
        bool applied = false;
        if (target) {
            Guarded(*target, [&] {
                ApplyChange(change, states[i]);
                applied = true;
            });
        }
        if (!applied) End();
    }
    if (time >= tween.length) End();
}

void TweenRun::End() {
    if (IsAlive()) Retire();
}

void TweenRun::ApplyChange(const Tween::Change& change, ChangeState& state) {
    if (state.done || time < change.start) return;
    if (!state.apply) state.apply = change.begin();
    // Settled before the division below, so a change without duration never divides by zero, and
    // the last call gets exactly 1.
    state.done = time >= change.start + change.duration;
    state.apply(state.done ? 1 : Eased(change.ease, (time - change.start) / change.duration));
}

}  // namespace engine
