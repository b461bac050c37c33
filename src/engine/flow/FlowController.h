#pragma once

#include "engine/flow/FlowGraph.h"
#include "engine/scene/Component.h"

namespace engine {

class View;

/// Runs a flow graph from its first frame until it is destroyed. The graph's screens name the views and
/// buttons below this object, by the names of their objects.
class FlowController final : public Component {
public:
    static void Describe(TypeBuilder<FlowController>& type);

    /// Shows these views and hides the others of the screen before.
    void Present(const std::vector<std::string>& names);

    void Check(std::vector<std::string>& findings) const override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    bool IsRunning() const;

    template <class T>
    Ref<T> FindNamed(const std::string& name) const;

    Ref<FlowGraph> graph;
    std::vector<Ref<View>> presented;
};

}  // namespace engine
