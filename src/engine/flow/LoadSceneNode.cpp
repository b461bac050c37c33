/*
 * Requests the load on entry and, having no output, leads to no further node.
 */
#include "engine/flow/LoadSceneNode.h"

#include "engine/scene/Scenes.h"

namespace engine {

void LoadSceneNode::Describe(TypeBuilder<LoadSceneNode>& type) {
    type.Base<FlowNode>();
    type.Field("scene", &LoadSceneNode::scene).Hint("Left empty, the active scene is loaded again");
}

void LoadSceneNode::OnEnter(Ref<FlowNode>) {
    Scenes::Load(scene.empty() ? Scenes::ActiveName() : scene);
}

}  // namespace engine
