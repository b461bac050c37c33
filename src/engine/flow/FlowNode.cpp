/*
 * Both methods go through the graph reference that `FlowGraph::Load` sets, so neither may be
 * called before that.
 */
#include "engine/flow/FlowNode.h"

#include "engine/flow/FlowGraph.h"

namespace engine {

void FlowNode::Describe(TypeBuilder<FlowNode>& type) {
    type.Field("name", &FlowNode::name);
}

FlowGraph& FlowNode::Graph() const {
    return *graph;
}

bool FlowNode::IsCurrent() const {
    return graph->IsOn() && graph->Current().Get() == this;
}

}  // namespace engine
