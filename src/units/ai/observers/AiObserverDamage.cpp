/*
 * Forwards two Hitpoints events to the trigger bus. The base OnCreate must find the bus before the
 * handlers are added, because both of them send through it.
 */
#include "units/ai/observers/AiObserverDamage.h"

#include "units/combat/Hitpoints.h"

void AiObserverDamage::Check(std::vector<std::string>& findings) const {
    AiObserver::Check(findings);
    if (!GetComponent<Hitpoints>()) findings.push_back("there is no Hitpoints beside the observer");
}

void AiObserverDamage::OnCreate() {
    AiObserver::OnCreate();
    Hitpoints& hitpoints = *GetComponent<Hitpoints>();
    hitpoints.OnTakeDamage.Add(this, [this] { InvokeTrigger(AiTriggerType::TakeDamage); });
    hitpoints.OnDie.Add(this, [this] { InvokeTrigger(AiTriggerType::Die); });
}
