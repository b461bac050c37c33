/*
 * Passes kills on to the trigger bus. The handler needs the bus that the base OnCreate finds, so
 * that call comes first.
 */
#include "units/ai/observers/AiObserverKill.h"

#include "units/combat/AttackController.h"

void AiObserverKill::Check(std::vector<std::string>& findings) const {
    AiObserver::Check(findings);
    if (!GetComponent<AttackController>())
        findings.push_back("there is no AttackController beside the observer");
}

void AiObserverKill::OnCreate() {
    AiObserver::OnCreate();
    GetComponent<AttackController>()->OnKillTarget.Add(this, [this] { InvokeTrigger(AiTriggerType::Kill); });
}
