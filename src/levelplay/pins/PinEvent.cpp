/*
 * Handles one hit in a fixed order: the pin's own effects run before the group above counts the
 * fall.
 */
#include "levelplay/pins/PinEvent.h"

#include "levelplay/pins/StrikeGroup.h"

void PinEvent::Describe(engine::TypeBuilder<PinEvent>& type) {
    type.Field("OnHit", &PinEvent::OnHit);
}

void PinEvent::Hit() {
    OnHit.Invoke();
    if (const auto group = GetComponentInParent<StrikeGroup>()) group->DecreasePinCount();
}
