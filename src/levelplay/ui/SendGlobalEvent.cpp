/*
 * Passes a global event chosen in data to the event system, at start or on call.
 */
#include "levelplay/ui/SendGlobalEvent.h"

#include "framework/systems/events/GlobalEventsSystem.h"

using namespace Kelvane::Systems::GlobalEvents;

void SendGlobalEvent::Describe(engine::TypeBuilder<SendGlobalEvent>& type) {
    type.Field("eventType", &SendGlobalEvent::eventType);
    type.Method("SendEvent", &SendGlobalEvent::SendEvent);
}

void SendGlobalEvent::SendEvent() {
    GlobalEventsSystem::Instance()->Invoke(eventType);
}

engine::Routine SendGlobalEvent::SendEventCoroutine() {
    // Gives listeners that subscribe during this frame time to do so.
    co_await engine::NextFrame{};
    SendEvent();
}
