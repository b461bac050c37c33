#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// A change over time, or a sequence of them. Nothing happens until `Play`:
///
///     const TweenHandle hop = Tween::Jump(frog, pad, 2, 0.7f).With(Tween::Rotate(frog, facing,
///     0.7f)).Play(); co_await hop.Completion();
///
/// A change starts from what its target holds when its turn comes, and eases out unless told otherwise.
/// The whole sequence ends early when one of its targets is destroyed; deactivation does not stop it.
class Tween {
public:
    /// Hands `apply` the numbers from `from` to exactly `to`, for as long as `target` lives.
    static Tween Value(Ref<Object> target, float from, float to, float seconds,
                       std::function<void(float)> apply);
    /// Calls `action` when its turn comes.
    static Tween Call(Ref<Object> target, std::function<void()> action);

    static Tween Move(Ref<GameObject> target, Vec3 to, float seconds);
    static Tween LocalMove(Ref<GameObject> target, Vec3 to, float seconds);
    /// One arc to a place in the world, `height` above the straight line at its top.
    static Tween Jump(Ref<GameObject> target, Vec3 to, float height, float seconds);
    /// Rotations take the shorter way.
    static Tween Rotate(Ref<GameObject> target, Quat to, float seconds);
    static Tween LocalRotate(Ref<GameObject> target, Quat to, float seconds);

    /// For anything with `Alpha` and `SetAlpha`.
    template <class T>
    static Tween Fade(Ref<T> target, float to, float seconds) {
        return Tween(target, seconds, [=] {
            return [=, from = target->Alpha()](float t) { target->SetAlpha(std::lerp(from, to, t)); };
        });
    }

    /// An empty sequence.
    Tween() = default;

    /// Starts `next` when everything so far is over.
    Tween& Then(Tween next);
    /// Starts `other` together with what was added last.
    Tween& With(Tween other);
    Tween& Interval(float seconds);
    /// Sets the easing of everything added so far.
    Tween& Easing(Ease ease);
    /// Runs the whole sequence on unscaled time, so that it goes on while the game stands still.
    Tween& Unscaled(bool on = true);

    TweenHandle Play() const;

private:
    friend class TweenRun;

    using Apply = std::function<void(float progress)>;

    struct Change {
        Ref<Object> target;
        float start = 0;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        /// Takes note of the starting values.
        std::function<Apply()> begin;
    };

    Tween(Ref<Object> target, float seconds, std::function<Apply()> begin);

    std::vector<Change> changes;
    float lastStart = 0;
    float length = 0;
    bool unscaled = false;
};

}  // namespace engine
