#pragma once

#include "engine/scene/Component.h"

/// Reports the start and the results of each level to the publisher.
class EventsController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventsController>& type) { type.ExecutionOrder(1000); }

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnLevelStart();
    void OnVictory();
    void OnDefeat();
};
