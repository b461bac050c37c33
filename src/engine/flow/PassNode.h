#pragma once

#include "engine/flow/FlowNode.h"

namespace engine {

/// A node with a single output, which it follows as soon as it is entered.
class PassNode : public FlowNode {
public:
    static void Describe(TypeBuilder<PassNode>& type);

    std::vector<std::string> Connections() const override { return {to}; }

protected:
    bool IsConnected() const { return !to.empty(); }
    void OnEnter(Ref<FlowNode> previous) override;

private:
    std::string to;
};

/// Where a graph begins. Every graph has exactly one.
class StartNode final : public PassNode {};

}  // namespace engine
