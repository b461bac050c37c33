#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "framework/systems/events/GlobalEventType.h"

/// Plays its actions each time a global event is raised while it is enabled.
class EventToAction final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventToAction>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent() { action.Invoke(); }

    Kelvane::Systems::GlobalEvents::GlobalEventType eventType{};
    engine::ActionList action;
};
