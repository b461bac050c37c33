#pragma once

#include "engine/flow/FlowNode.h"
#include "engine/flow/ScreenConnection.h"

namespace engine {

/// A node in which the flow rests: it has its views on screen and waits for a trigger of one of its outputs.
/// A derived class supplies the outputs, and so can give them triggers of its own.
class BasicScreenNode : public FlowNode {
public:
    static void Describe(TypeBuilder<BasicScreenNode>& type);

    const std::vector<std::string>& Views() const { return views; }
    std::vector<std::string> Connections() const override;

    virtual std::size_t OutputCount() const = 0;
    virtual const ScreenConnection& Output(std::size_t index) const = 0;

protected:
    void OnEnter(Ref<FlowNode> previous) override;

    /// Follows the first connected output with that trigger whose index `matches` accepts.
    template <class F>
    void FollowFirst(ConnectionTrigger trigger, F matches) {
        for (std::size_t i = 0; i < OutputCount(); ++i) {
            const ScreenConnection& output = Output(i);
            if (!output.to.empty() && output.trigger == trigger && matches(i)) return Follow(output);
        }
    }

private:
    void OnFrame() override;
    void OnButtonClick(const std::string& button) override;
    void Follow(const ScreenConnection& output);

    std::vector<std::string> views;
    double enteredAt = 0;
};

}  // namespace engine
