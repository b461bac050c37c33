#pragma once

#include "units/ai/AiTriggers.h"

/// Turns something that happens to a unit into triggers on the bus of this object or its nearest parent.
class AiObserver : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AiObserver>&) {}

protected:
    void OnCreate() override { aiTriggers = GetComponentInParent<AiTriggers>(); }
    virtual void InvokeTrigger(AiTriggerType trigger) { aiTriggers->InvokeTrigger(trigger); }

private:
    engine::Ref<AiTriggers> aiTriggers;
};
