#pragma once

#include "engine/flow/BasicScreenNode.h"
#include "framework/systems/events/GlobalEventType.h"

namespace engine {

/// A screen whose outputs can also be triggered by global events.
class ScreenNode final : public BasicScreenNode {
public:
    using GlobalEventType = Kelvane::Systems::GlobalEvents::GlobalEventType;

    struct Connection : ScreenConnection {
        static void Describe(TypeBuilder<Connection>& type);

        /// Counts only with the trigger of that name.
        GlobalEventType GlobalEvent = GlobalEventType::None;
    };

    static void Describe(TypeBuilder<ScreenNode>& type);

    std::size_t OutputCount() const override { return outputs.size(); }
    const ScreenConnection& Output(std::size_t index) const override { return outputs[index]; }

    /// While this is the current node of a running graph, follows the first output that waits for `type`.
    void OnGlobalEvent(GlobalEventType type);

private:
    void OnEnter(Ref<FlowNode> previous) override;

    std::vector<Connection> outputs;
    /// The bus keeps the subscription for the rest of the run.
    bool isSubscribed = false;
};

}  // namespace engine
