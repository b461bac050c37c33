/*
 * Runs a state machine over named nodes. `Load` ties the nodes to the graph and checks names,
 * connections and the start; `Start` activates them all and enters the start node; `GoTo` then
 * moves between them. A node may call `GoTo` from its `OnEnter`, so moves can nest.
 */
#include "engine/flow/FlowGraph.h"

#include "engine/flow/FlowController.h"
#include "engine/flow/PassNode.h"

namespace engine {
namespace {

constexpr int MaxDepth = 64;

// Counts a `GoTo` call until its scope ends, even by an exception, so the count is right for the
// next call.
struct Nesting {
    explicit Nesting(int& depth) : depth(++depth) {}
    ~Nesting() { --depth; }

    int& depth;
};

}  // namespace

void FlowGraph::Describe(TypeBuilder<FlowGraph>& type) {
    type.Field("nodes", &FlowGraph::nodes);
}

void FlowGraph::Load(const DataNode& document) {
    Asset::Load(document);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        FlowNode& node = *nodes[i];
        const auto fail = [&](const std::string& problem) { document["nodes"].Element(i).Fail(problem); };
        node.graph = this;
        // `Find` returns the first node of that name, so of two equal names the later one is
        // reported.
        if (node.name.empty() || Find(node.name) != &node) fail("a node needs a name of its own");
        for (const std::string& to : node.Connections()) {
            if (!to.empty() && !Find(to)) fail("there is no node \"" + to + "\"");
        }
        if (IsKindOf<StartNode>(node)) {
            if (start) fail("a second StartNode");
            start = node;
        }
    }
    if (!start) document.Fail("there is no StartNode");
}

void FlowGraph::Start(FlowController& runner) {
    if (controller) throw std::logic_error(Path() + " is already run by " + controller->Label());
    controller = runner;
    // All nodes listen before the first is entered, so a global node misses nothing that this
    // entry sets off.
    for (const auto& node : nodes) node->Activate();
    GoTo(start->name);
}

void FlowGraph::Stop() {
    // The controller is cleared last, so `OnExit` and `Deactivate` can still reach it.
    if (const Ref<FlowNode> last = std::exchange(current, nullptr)) last->OnExit();
    for (const auto& node : nodes) node->Deactivate();
    controller = nullptr;
}

void FlowGraph::Update() {
    if (current) current->OnFrame();
}

void FlowGraph::Click(const std::string& button) {
    // The controller's button handlers do not ask whether it is enabled, so that is tested here.
    if (current && IsOn()) current->OnButtonClick(button);
}

bool FlowGraph::IsOn() const {
    return controller && controller->IsActiveAndEnabled();
}

void FlowGraph::GoTo(const std::string& name) {
    const Nesting nesting(depth);
    // The count includes this call: 64 nested moves pass, the 65th throws.
    if (depth > MaxDepth) throw DataError(Path() + ": the flow runs in a circle through \"" + name + "\"");
    if (!controller) return;

    // The new node is current before the old one's `OnExit` runs, so `IsCurrent` is already false
    // there.
    const Ref<FlowNode> previous = std::exchange(current, Find(name));
    if (previous) previous->OnExit();
    current->OnEnter(previous);
}

FlowNode* FlowGraph::Find(const std::string& name) const {
    const auto found = std::ranges::find(nodes, name, &FlowNode::name);
    return found == nodes.end() ? nullptr : found->get();
}

}  // namespace engine
