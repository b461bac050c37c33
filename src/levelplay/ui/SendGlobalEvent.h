#pragma once

#include "engine/scene/Component.h"
#include "framework/systems/events/GlobalEventType.h"

/// Raises a global event once by itself, a frame after it starts, and again whenever data calls `SendEvent`.
class SendGlobalEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SendGlobalEvent>& type);

    void SendEvent();
    engine::Routine SendEventCoroutine();

private:
    void OnStart() override { StartRoutine(SendEventCoroutine()); }

    Kelvane::Systems::GlobalEvents::GlobalEventType eventType{};
};
