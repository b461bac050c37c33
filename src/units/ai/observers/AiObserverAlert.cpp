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
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Owner().Position(), alertRadius)) {
        if (!collider || &collider->Owner() == &Owner()) continue;
        if (const Ref<AiTriggers> bus = collider->GetComponent<AiTriggers>()) {
            bus->InvokeTrigger(AiTriggerType::Alert);
        }
    }
}
