/*
 * Spreads one unit's pain to its neighbours. Each damage event from the Hitpoints beside it starts
 * a sphere query around the unit, and every other object found with its own bus gets the trigger
 * there directly, not through this observer's bus.
 */
#include "units/ai/observers/AiObserverAlert.h"

#include "engine/physics/Physics.h"
#include "units/combat/Hitpoints.h"

using namespace engine;

void AiObserverAlert::Describe(TypeBuilder<AiObserverAlert>& type) {
    type.Base<AiObserver>();
    type.Field("alertRadius", &AiObserverAlert::alertRadius).Min(0);
}

void AiObserverAlert::Check(std::vector<std::string>& findings) const {
    AiObserver::Check(findings);
    if (!GetComponent<Hitpoints>()) findings.push_back("there is no Hitpoints beside the observer");
}

void AiObserverAlert::OnCreate() {
    AiObserver::OnCreate();
    GetComponent<Hitpoints>()->OnTakeDamage.Add(this, &AiObserverAlert::AlertNeighbours);
}

void AiObserverAlert::AlertNeighbours() {
    // Only an object with its own bus can be alerted; most colliders in reach are radars, which have none.
    const auto hasBus = [](const Collider& collider) {
        return bool(collider.Owner().GetComponent<AiTriggers>());
    };
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Owner().Position(), alertRadius, LayerMask::All(), hasBus)) {
        // Listeners run inside InvokeTrigger, so an earlier alert may have destroyed a collider
        // later in the list. The unit's own colliders are skipped, or it would alert itself.
        if (!collider || &collider->Owner() == &Owner()) continue;
        if (const Ref<AiTriggers> bus = collider->GetComponent<AiTriggers>()) {
            bus->InvokeTrigger(AiTriggerType::Alert);
        }
    }
}
