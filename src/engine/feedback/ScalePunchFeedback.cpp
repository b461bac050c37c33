/*
 * Multiplies an object's scale by a wobbling factor while a tween runs from 0 to 1, dividing out
 * the factor of the step before.
 */
#include "engine/feedback/ScalePunchFeedback.h"

#include <numbers>

#include "engine/tween/Tween.h"

namespace engine {
namespace {

/// Up to about 1, back past 0 and up a little once more.
float Wobble(float t) {
    // Three half waves under a falling square: about 0.97 at t = 1/6, -0.35 at 1/2, 0.04 at 5/6
    // and 0 at the end.
    return 1.4f * std::sin(3 * std::numbers::pi_v<float> * t) * (1 - t) * (1 - t);
}

}  // namespace

void ScalePunchFeedback::Describe(TypeBuilder<ScalePunchFeedback>& type) {
    type.Base<Feedback>();
    type.Field("target", &ScalePunchFeedback::target);
    // Within these limits the factor that `Play` divides by stays above 0: -0.9 leaves about 0.1
    // at the peak, 2 about 0.24 in the dip.
    type.Field("strength", &ScalePunchFeedback::strength).Min(-0.9).Max(2);
    type.Field("duration", &ScalePunchFeedback::duration).Min(0);
}

void ScalePunchFeedback::Play(GameObject& owner) {
    const Ref<GameObject> object = target ? target : owner;
    const auto punch = [object, strength = strength, applied = Vec3{1}](float t) mutable {
        const Vec3 factor = 1.0f + strength * Wobble(t);
        object->SetLocalScale(object->LocalScale() / applied * factor);
        applied = factor;
    };
    Tween::Value(object, 0, 1, duration, punch).Easing(Ease::Linear).Play();
}

}  // namespace engine
