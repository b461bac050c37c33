#pragma once

#include "engine/flow/PassNode.h"
#include "framework/systems/events/GlobalEventType.h"

namespace engine::KelvaneExtensions {

/// Raises a global event when the flow passes through. It follows its output afterwards, also when the event
/// made a portal pull the flow elsewhere.
class GlobalEventNode final : public PassNode {
public:
    static void Describe(TypeBuilder<GlobalEventNode>& type);

    GlobalEventNode() { SetName("Send Global Events"); }

    /// `None` is not raised.
    void SendGlobalEvent();

    Kelvane::Systems::GlobalEvents::GlobalEventType GlobalEventType{};

private:
    void OnEnter(Ref<FlowNode> previous) override;
};

}  // namespace engine::KelvaneExtensions
