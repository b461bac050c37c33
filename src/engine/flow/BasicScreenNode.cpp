/*
 * Shows a screen's views on entry, then tests its outputs: the delays in each frame, the button
 * names at each click. The first match leads on through the graph's `GoTo`.
 */
#include "engine/flow/BasicScreenNode.h"

#include "engine/flow/FlowController.h"

namespace engine {

void BasicScreenNode::Describe(TypeBuilder<BasicScreenNode>& type) {
    type.Base<FlowNode>();
    type.Field("views", &BasicScreenNode::views);
}

std::vector<std::string> BasicScreenNode::Connections() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < OutputCount(); ++i) names.push_back(Output(i).to);
    return names;
}

void BasicScreenNode::OnEnter(Ref<FlowNode>) {
    // Delays count anew each time the flow comes back to this node.
    enteredAt = Time::Now();
    Graph().Controller()->Present(views);
}

void BasicScreenNode::OnFrame() {
    const double elapsed = Time::Now() - enteredAt;
    // Among delays already reached the lowest index wins, not the shortest delay: with 2 and 1, a
    // long frame that ends at 2.5 follows the first.
    FollowFirst(ConnectionTrigger::TimeDelay, [&](std::size_t i) { return elapsed >= Output(i).delay; });
}

void BasicScreenNode::OnButtonClick(const std::string& button) {
    FollowFirst(ConnectionTrigger::ButtonClick, [&](std::size_t i) { return Output(i).button == button; });
}

void BasicScreenNode::Follow(const ScreenConnection& output) {
    Graph().GoTo(output.to);
}

}  // namespace engine
