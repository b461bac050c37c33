#pragma once

#include "engine/scene/Component.h"
#include "units/ai/AiTriggerType.h"

/// A unit's trigger bus. Its listeners run inside the sender's call.
class AiTriggers final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AiTriggers>& type) {
        type.Method("InvokeTrigger", &AiTriggers::InvokeTrigger);
    }

    engine::Event<AiTriggerType> onTrigger;

    void InvokeTrigger(AiTriggerType trigger) { onTrigger.Invoke(trigger); }
};
