#pragma once

#include "engine/feedback/Feedback.h"
#include "engine/scene/ActionList.h"

namespace engine {

/// Invokes a list of actions: after a pause, for example, the removal of the player's own object.
class ActionFeedback final : public Feedback {
public:
    static void Describe(TypeBuilder<ActionFeedback>& type) {
        type.Base<Feedback>();
        type.Field("actions", &ActionFeedback::actions);
    }

    void Play(GameObject&) override { actions.Invoke(); }

private:
    ActionList actions;
};

}  // namespace engine
