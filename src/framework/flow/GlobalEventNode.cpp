/*
 * Raises the chosen global event on entry and then lets `PassNode` carry the flow on. The event
 * goes out first, so listeners are called before the base class handles the entry.
 */
#include "framework/flow/GlobalEventNode.h"

#include "framework/systems/events/GlobalEventsSystem.h"

namespace engine::KelvaneExtensions {

namespace Events = Kelvane::Systems::GlobalEvents;

void GlobalEventNode::Describe(TypeBuilder<GlobalEventNode>& type) {
    type.Base<PassNode>();
    type.Menu("Global Event");
    type.Field("GlobalEventType", &GlobalEventNode::GlobalEventType);
}

void GlobalEventNode::SendGlobalEvent() {
    if (GlobalEventType == Events::GlobalEventType::None) return;
    Events::GlobalEventsSystem::Instance()->Invoke(GlobalEventType);
}

void GlobalEventNode::OnEnter(Ref<FlowNode> previous) {
    SendGlobalEvent();
    PassNode::OnEnter(previous);
}

}  // namespace engine::KelvaneExtensions
