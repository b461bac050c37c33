/*
 * Decides whether an object can still be knocked down, and passes a hit on to the pin before the
 * level's counter.
 */
#include "levelplay/pins/StandingPin.h"

#include "levelplay/pins/PinCounter.h"

using namespace engine;

std::optional<StandingPin> StandingPin::On(GameObject& object) {
    const Ref<Ragdoll> ragdoll = object.GetComponentInChildren<Ragdoll>();
    // With a ragdoll, its enabled state alone decides. Without one, an object tagged "Man" goes on
    // to the error below and others are passed over silently.
    if (ragdoll ? ragdoll->IsEnabled() : object.Tag() != "Man") return {};

    const Ref<PinEvent> event = object.GetComponent<PinEvent>();
    if (ragdoll && event) return StandingPin{*ragdoll, *event};
    Log::Error("{} cannot be knocked down: it has no {}", object.Label(), ragdoll ? "PinEvent" : "Ragdoll");
    return {};
}

void StandingPin::ReportHit() const {
    event.Hit();
    PinCounter::Instance()->DecreasePinCount();
}
