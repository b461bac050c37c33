/*
 * Adds global events to the triggers of a screen's outputs. The first entry subscribes to all
 * events, and later entries reuse that subscription.
 */
#include "framework/flow/ScreenNode.h"

#include "framework/systems/events/GlobalEventsSystem.h"

namespace engine {

using Kelvane::Systems::GlobalEvents::GlobalEventsSystem;

void ScreenNode::Connection::Describe(TypeBuilder<Connection>& type) {
    type.Base<ScreenConnection>();
    type.Field("GlobalEvent", &Connection::GlobalEvent);
}

void ScreenNode::Describe(TypeBuilder<ScreenNode>& type) {
    type.Base<BasicScreenNode>();
    type.Field("outputs", &ScreenNode::outputs);
}

void ScreenNode::OnEnter(Ref<FlowNode> previous) {
    if (!isSubscribed) GlobalEventsSystem::Instance()->SubscribeToAll({this, &ScreenNode::OnGlobalEvent});
    isSubscribed = true;
    BasicScreenNode::OnEnter(previous);
}

void ScreenNode::OnGlobalEvent(GlobalEventType type) {
    // The subscription outlives the visit to this screen, so events that arrive while another node
    // is current must be dropped here.
    if (!IsCurrent()) return;
    FollowFirst(ConnectionTrigger::GlobalEvent,
                [&](std::size_t i) { return outputs[i].GlobalEvent == type; });
}

}  // namespace engine
