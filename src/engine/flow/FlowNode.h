#pragma once

#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"

namespace engine {

class FlowGraph;

/// One state of a `FlowGraph`. An output socket holds the name of the node it is connected to, or nothing.
class FlowNode : public Object {
public:
    static void Describe(TypeBuilder<FlowNode>& type);

    /// Unique within the graph.
    const std::string& Name() const { return name; }
    /// True from the node's entry until its exit, while its graph is switched on.
    bool IsCurrent() const;
    /// What each output socket holds.
    virtual std::vector<std::string> Connections() const { return {}; }

protected:
    FlowGraph& Graph() const;
    void SetName(std::string newName) { name = std::move(newName); }

    /// The graph starts and stops. A global node, which no path leads to, listens in between.
    virtual void Activate() {}
    virtual void Deactivate() {}

    /// `previous` is empty for the first node of a run of the graph.
    virtual void OnEnter(Ref<FlowNode> /*previous*/) {}
    virtual void OnExit() {}
    virtual void OnFrame() {}
    virtual void OnButtonClick(const std::string& /*button*/) {}

private:
    friend class FlowGraph;

    std::string name;
    Ref<FlowGraph> graph;
};

}  // namespace engine
