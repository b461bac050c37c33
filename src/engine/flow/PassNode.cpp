/*
 * Moves on from inside `OnEnter`, so chained nodes nest their `GoTo` calls; unconnected, the flow
 * rests here.
 */
#include "engine/flow/PassNode.h"

#include "engine/flow/FlowGraph.h"

namespace engine {

void PassNode::Describe(TypeBuilder<PassNode>& type) {
    type.Base<FlowNode>();
    type.Field("to", &PassNode::to);
}

void PassNode::OnEnter(Ref<FlowNode>) {
    if (IsConnected()) Graph().GoTo(to);
}

}  // namespace engine
