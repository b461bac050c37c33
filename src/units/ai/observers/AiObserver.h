#pragma once

#include "units/ai/AiTriggers.h"

/// Turns something that happens to a unit into triggers on the bus of this object or its nearest parent.
class AiObserver : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AiObserver>&) {}

    void Check(std::vector<std::string>& findings) const override {
        if (!GetComponentInParent<AiTriggers>())
            findings.push_back("there is no AiTriggers on the observer's object or above it");
    }

protected:
    void OnCreate() override { aiTriggers = GetComponentInParent<AiTriggers>(); }
    virtual void InvokeTrigger(AiTriggerType trigger) { aiTriggers->InvokeTrigger(trigger); }

private:
    engine::Ref<AiTriggers> aiTriggers;
};
