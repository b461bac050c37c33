/*
 * Ties a global event to actions set in data, with the subscription following the enabled state.
 * `eventType` must stay the same while enabled, or disabling would unsubscribe from the wrong
 * event.
 */
#include "levelplay/ui/EventToAction.h"

#include "framework/systems/events/GlobalEventsSystem.h"

using namespace Kelvane::Systems::GlobalEvents;

void EventToAction::Describe(engine::TypeBuilder<EventToAction>& type) {
    type.Field("eventType", &EventToAction::eventType);
    type.Field("action", &EventToAction::action);
}

void EventToAction::OnEnable() {
    GlobalEventsSystem::Instance()->Subscribe(eventType, {this, &EventToAction::OnEvent});
}

void EventToAction::OnDisable() {
    if (const auto events = GlobalEventsSystem::Instance()) {
        events->Unsubscribe(eventType, {this, &EventToAction::OnEvent});
    }
}
