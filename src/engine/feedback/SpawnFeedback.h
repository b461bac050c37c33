#pragma once

#include "engine/feedback/Feedback.h"
#include "engine/scene/Template.h"

namespace engine {

/// Leaves a copy of an effect template in the world and removes it again after a while.
class SpawnFeedback final : public Feedback {
public:
    static void Describe(TypeBuilder<SpawnFeedback>& type);

    void Play(GameObject& owner) override;

private:
    Ref<Template> effect;
    /// Where the effect appears; the player's object when not set.
    Ref<GameObject> at;
    /// Along the world's axes.
    Vec3 offset{0};
    /// Turns the effect like the object instead of leaving it upright.
    bool aligned = false;
    float lifetime = 3;
};

}  // namespace engine
