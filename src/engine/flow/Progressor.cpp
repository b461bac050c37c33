/*
 * Rolls a value to its target: `SetValue` notes the start and the goal, `OnFrame` does the rolling
 * and reports each step.
 */
#include "engine/flow/Progressor.h"

#include "engine/tween/Ease.h"

namespace engine {

void Progressor::Describe(TypeBuilder<Progressor>& type) {
    type.Field("minValue", &Progressor::minValue);
    type.Field("maxValue", &Progressor::maxValue);
    type.Field("delay", &Progressor::delay).Min(0);
    type.Field("duration", &Progressor::duration).Min(0);
}

float Progressor::Progress() const {
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

void Progressor::SetValue(float newTarget) {
    if (delay + duration == 0) return InstantSetValue(newTarget);
    // A new target in mid-roll starts from the value reached, without a jump, but waits out the
    // delay again.
    origin = value;
    target = newTarget;
    elapsed = 0;
}

void Progressor::InstantSetValue(float newValue) {
    value = target = newValue;
    OnValueChanged.Invoke();
}

void Progressor::OnFrame() {
    if (value == target) return;
    elapsed += Time::UnscaledDelta();
    if (elapsed < delay) return;
    // Lands exactly on the target, which ends the roll, and returns before the division below when
    // `duration` is 0.
    if (elapsed >= delay + duration) return InstantSetValue(target);
    value = glm::mix(origin, target, Eased(Ease::OutQuad, (elapsed - delay) / duration));
    OnValueChanged.Invoke();
}

}  // namespace engine
