#pragma once

#include "engine/flow/PassNode.h"
#include "framework/systems/events/GlobalEventType.h"

namespace engine {

/// A global node: its event pulls the flow here from wherever it is, and on through the output.
class GlobalEventPortalNode final : public PassNode {
public:
    using GlobalEventType = Kelvane::Systems::GlobalEvents::GlobalEventType;

    static void Describe(TypeBuilder<GlobalEventPortalNode>& type);

    GlobalEventType GlobalEventTypeToListenFor() const { return m_globalEventType; }
    Ref<FlowGraph> PortalGraph() const { return m_portalGraph; }
    void SetPortalGraph(Ref<FlowGraph> portalGraph) { m_portalGraph = portalGraph; }
    bool HasSource() const { return static_cast<bool>(m_sourceNode); }
    Ref<FlowNode> Source() const { return m_sourceNode; }
    static std::string WaitForInfoTitle() { return "Global Event"; }
    std::string WaitForInfoDescription() const;

    /// Has no effect without `SwitchBackMode`.
    void UpdateSourceNode(Ref<FlowNode> node);
    void OnGlobalEventMessage();

    /// Changes only the description.
    bool AnyValue = DEFAULT_ANY_VALUE;
    /// A connection that leads back into the portal returns the flow to where the event found it.
    bool SwitchBackMode = false;

private:
    static constexpr bool DEFAULT_ANY_VALUE = false;

    void Activate() override;
    void Deactivate() override;
    void OnEnter(Ref<FlowNode> previous) override;
    void OnExit() override { m_activatedByEvent = false; }

    GlobalEventType m_globalEventType = GlobalEventType::None;
    Ref<FlowGraph> m_portalGraph;
    Ref<FlowNode> m_sourceNode;
    bool m_activatedByEvent = false;
};

}  // namespace engine
