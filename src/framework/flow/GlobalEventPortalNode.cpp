/*
 * Listens for one global event while active and jumps its graph to itself when the event arrives.
 * `m_activatedByEvent` links the two halves: the message handler sets it, `OnEnter` reads it to
 * tell a jump from an ordinary connection, and leaving the node clears it.
 */
#include "framework/flow/GlobalEventPortalNode.h"

#include "engine/flow/FlowGraph.h"
#include "framework/systems/events/GlobalEventsSystem.h"

namespace engine {

using Kelvane::Systems::GlobalEvents::GlobalEventsSystem;

void GlobalEventPortalNode::Describe(TypeBuilder<GlobalEventPortalNode>& type) {
    type.Base<PassNode>();
    type.Menu("Navigation/Global Event Portal");
    type.Field("m_globalEventType", &GlobalEventPortalNode::m_globalEventType);
    type.Field("AnyValue", &GlobalEventPortalNode::AnyValue);
    type.Field("SwitchBackMode", &GlobalEventPortalNode::SwitchBackMode);
}

std::string GlobalEventPortalNode::WaitForInfoDescription() const {
    if (AnyValue) return "Any Game Event";
    return m_globalEventType == GlobalEventType::None ? "---" : EnumName(m_globalEventType);
}

void GlobalEventPortalNode::UpdateSourceNode(Ref<FlowNode> node) {
    if (SwitchBackMode) m_sourceNode = node;
}

void GlobalEventPortalNode::Activate() {
    m_portalGraph = Graph();
    GlobalEventsSystem::Instance()->Subscribe(m_globalEventType,
                                              {this, &GlobalEventPortalNode::OnGlobalEventMessage});
}

void GlobalEventPortalNode::Deactivate() {
    m_sourceNode = nullptr;
    // The system may already be gone here, so the pointer is tested, unlike in `Activate`.
    if (const auto events = GlobalEventsSystem::Instance()) {
        events->Unsubscribe(m_globalEventType, {this, &GlobalEventPortalNode::OnGlobalEventMessage});
    }
}

void GlobalEventPortalNode::OnGlobalEventMessage() {
    if (!m_portalGraph->IsOn()) return;
    // Set before the jump, because `OnEnter` depends on it.
    m_activatedByEvent = true;
    m_portalGraph->GoTo(Name());
}

void GlobalEventPortalNode::OnEnter(Ref<FlowNode> previous) {
    if (!IsConnected()) return;
    if (m_activatedByEvent) {
        UpdateSourceNode(previous);
    } else if (const Ref<FlowNode> source = std::exchange(m_sourceNode, nullptr)) {
        // With `SwitchBackMode`, an event at node A stores A; a later connection into the portal
        // goes back to A and skips the output. The exchange empties the source, so the return
        // works once per event.
        return m_portalGraph->GoTo(source->Name());
    }
    PassNode::OnEnter(previous);
}

}  // namespace engine
