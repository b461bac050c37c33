#pragma once

#include "engine/feedback/Feedback.h"

namespace engine {

/// Shakes the main camera, fading out. Shakes that overlap add up and leave no trace.
class CameraShakeFeedback final : public Feedback {
public:
    static void Describe(TypeBuilder<CameraShakeFeedback>& type);

    void Play(GameObject& owner) override;

private:
    /// In metres.
    float amplitude = 0.12f;
    float duration = 0.3f;
};

}  // namespace engine
