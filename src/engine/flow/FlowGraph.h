#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/flow/FlowNode.h"

namespace engine {

class FlowController;

/// The order of a game's screens: named nodes, of which one is current while a `FlowController` runs the
/// graph. It is loaded once and begins anew with each controller, so what its nodes subscribe to does not
/// pile up over scene loads.
class FlowGraph final : public Asset {
public:
    static void Describe(TypeBuilder<FlowGraph>& type);

    /// Activates the nodes and enters the start node. Throws while another controller runs the graph.
    void Start(FlowController& runner);
    void Stop();
    void Update();
    void Click(const std::string& button);

    /// False without a controller, and while that is disabled.
    bool IsOn() const;
    Ref<FlowController> Controller() const { return controller; }
    Ref<FlowNode> Current() const { return current; }
    const std::vector<std::unique_ptr<FlowNode>>& Nodes() const { return nodes; }

    /// Leaves the current node and enters the named one, inside the call. Throws when the flow runs in a
    /// circle without coming to rest.
    void GoTo(const std::string& name);

private:
    void Load(const DataNode& document) override;
    FlowNode* Find(const std::string& name) const;

    std::vector<std::unique_ptr<FlowNode>> nodes;
    Ref<FlowNode> start;
    Ref<FlowNode> current;
    Ref<FlowController> controller;
    /// How many `GoTo` calls are under way.
    int depth = 0;
};

}  // namespace engine
