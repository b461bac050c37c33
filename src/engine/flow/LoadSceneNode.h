#pragma once

#include "engine/flow/FlowNode.h"

namespace engine {

/// Ends a flow by replacing the scene at the end of the frame.
class LoadSceneNode final : public FlowNode {
public:
    static void Describe(TypeBuilder<LoadSceneNode>& type);

private:
    void OnEnter(Ref<FlowNode> previous) override;

    std::string scene;
};

}  // namespace engine
