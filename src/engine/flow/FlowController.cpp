/*
 * Ties a flow graph to the objects below its owner. Frames and button clicks go down to the graph,
 * and the graph's screens call back through `Present` to switch the views. Whether this component
 * may drive the graph is read from the graph's own `Controller`.
 */
#include "engine/flow/FlowController.h"

#include "engine/flow/BasicScreenNode.h"
#include "engine/flow/View.h"
#include "engine/ui/Button.h"

namespace engine {

void FlowController::Describe(TypeBuilder<FlowController>& type) {
    type.Field("graph", &FlowController::graph);
}

template <class T>
Ref<T> FlowController::FindNamed(const std::string& name) const {
    const Ref<GameObject> object = Owner().FindDescendant(name);
    return object ? object->GetComponent<T>() : nullptr;
}

void FlowController::OnStart() {
    // The buttons are collected once, so one that is added below this object later is not heard.
    for (const Ref<Button>& button : Owner().GetComponentsInChildren<Button>(Search::All)) {
        button->OnClick.Add(this, [this, button] {
            if (IsRunning()) graph->Click(button->Owner().Name());
        });
    }
    graph->Start(*this);
}

void FlowController::OnFrame() {
    if (IsRunning()) graph->Update();
}

void FlowController::OnDestroy() {
    if (IsRunning()) graph->Stop();
}

bool FlowController::IsRunning() const {
    // Stays false when `Start` threw because another controller runs the graph, so destroying this
    // one does not stop the other's run.
    return graph && graph->Controller().Get() == this;
}

void FlowController::Present(const std::vector<std::string>& names) {
    for (const Ref<View>& view : std::exchange(presented, {})) {
        // A view that the new screen names too is not hidden, and `Show` below leaves it as it is
        // if it is already in place.
        if (view && std::ranges::count(names, view->Owner().Name()) == 0) view->Hide();
    }
    for (const std::string& name : names) {
        // A name without a view is passed over here; `Check` is what reports it.
        if (const Ref<View> view = FindNamed<View>(name)) {
            presented.push_back(view);
            view->Show();
        }
    }
}

void FlowController::Check(std::vector<std::string>& findings) const {
    if (!graph) return findings.push_back("no flow graph");
    for (const auto& node : graph->Nodes()) {
        const auto* screen = dynamic_cast<const BasicScreenNode*>(node.get());
        if (!screen) continue;
        const auto missing = [&](std::string_view kind, const std::string& name) {
            findings.push_back(fmt::format("no {} \"{}\" for the screen {}", kind, name, screen->Name()));
        };
        for (const std::string& view : screen->Views()) {
            if (!FindNamed<View>(view)) missing("view", view);
        }
        for (std::size_t i = 0; i < screen->OutputCount(); ++i) {
            const ScreenConnection& output = screen->Output(i);
            // The button name matters only to outputs that wait for a click, so the others may
            // leave it empty.
            if (output.trigger == ConnectionTrigger::ButtonClick && !FindNamed<Button>(output.button)) {
                missing("button", output.button);
            }
        }
    }
}

}  // namespace engine
