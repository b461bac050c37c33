#include "units/ai/observers/AiObserverDamage.h"

#include "units/combat/Hitpoints.h"

void AiObserverDamage::OnCreate() {
    AiObserver::OnCreate();
    Hitpoints& hitpoints = *GetComponent<Hitpoints>();
    hitpoints.OnTakeDamage.Add(this, [this] { InvokeTrigger(AiTriggerType::TakeDamage); });
    hitpoints.OnDie.Add(this, [this] { InvokeTrigger(AiTriggerType::Die); });
}
