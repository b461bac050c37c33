#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "units/ai/AiTriggerType.h"

/// Gives the animator beside it clips of this unit's own, and holds it still for a while after creation. From
/// the first `Alert` on, the unit idles scared.
class AnimationOverrider final : public engine::Component {
public:
    struct AnimationOverrideInfo {
        static void Describe(engine::TypeBuilder<AnimationOverrideInfo>& type);

        /// The name of the controller's clip to replace.
        std::string animationName = "Idle";
        engine::Ref<engine::AnimationClip> animationClip;
    };

    static void Describe(engine::TypeBuilder<AnimationOverrider>& type);

    /// Does nothing for a unit without a scared clip.
    void UseScaredAnimation();

private:
    void OnCreate() override;
    void OnAiTrigger(AiTriggerType type);
    engine::Task HoldStill();

    /// The controller below any override layer.
    static engine::Ref<engine::AnimatorController> GetEffectiveController(const engine::Animator& animator);

    float startDelay = 0;
    engine::Ref<engine::AnimationClip> scared;
    std::vector<AnimationOverrideInfo> overrideAnimations;

    engine::Ref<engine::Animator> anim;
    std::shared_ptr<engine::OverrideLayer> overrideController;
};
