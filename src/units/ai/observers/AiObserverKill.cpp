#include "units/ai/observers/AiObserverKill.h"

#include "units/combat/AttackController.h"

void AiObserverKill::OnCreate() {
    AiObserver::OnCreate();
    GetComponent<AttackController>()->OnKillTarget.Add(this, [this] { InvokeTrigger(AiTriggerType::Kill); });
}
