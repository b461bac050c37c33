/*
 * Translates radar events into range triggers. One observer reports one direction only, chosen by
 * triggerType, so a unit that needs both entry and exit uses two observers.
 */
#include "units/ai/observers/AiObserverRange.h"

#include "units/combat/TargetsRadar.h"

using namespace engine;

void AiObserverRange::Describe(TypeBuilder<AiObserverRange>& type) {
    type.Base<AiObserver>();
    type.Field("triggerType", &AiObserverRange::triggerType);
}

void AiObserverRange::Check(std::vector<std::string>& findings) const {
    AiObserver::Check(findings);
    if (!GetComponent<TargetsRadar>()) findings.push_back("there is no TargetsRadar beside the observer");
}

void AiObserverRange::OnStart() {
    targetsRadar = GetComponent<TargetsRadar>();
    if (triggerType == TriggerType::Exit) {
        targetsRadar->OnTargetExit.Add(this,
                                       [this](Ref<GameObject>) { InvokeTrigger(AiTriggerType::RangeExit); });
    } else if (triggerType == TriggerType::Enter) {
        targetsRadar->OnTargetEnter.Add(
            this, [this](Ref<GameObject>) { InvokeTrigger(AiTriggerType::RangeEnter); });
        // The subscription reports later arrivals only. If three bodies are already inside, this
        // raises a single RangeEnter for them; the exit branch needs no such catch-up.
        if (targetsRadar->HasAnyTarget()) InvokeTrigger(AiTriggerType::RangeEnter);
    }
}
