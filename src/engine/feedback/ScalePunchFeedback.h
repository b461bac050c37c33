#pragma once

#include "engine/feedback/Feedback.h"

namespace engine {

/// Makes an object swell and wobble back to its size. Punches that overlap add up and leave no trace.
class ScalePunchFeedback final : public Feedback {
public:
    static void Describe(TypeBuilder<ScalePunchFeedback>& type);

    void Play(GameObject& owner) override;

private:
    /// The player's object when not set.
    Ref<GameObject> target;
    /// About how much each axis grows, as a share of its size; a negative share squashes it.
    Vec3 strength{0.2f};
    float duration = 0.35f;
};

}  // namespace engine
