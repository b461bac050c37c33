/*
 * Lays replacement clips over an animator's controller and holds the animator at speed 0 for a set
 * delay. Creation installs the override layer, subscribes to the AI triggers, fills in the listed
 * replacements and starts the delay. A later `Alert` changes that same layer while the animator
 * keeps using it.
 */
#include "units/body/AnimationOverrider.h"

#include "units/ai/AiTriggers.h"

void AnimationOverrider::AnimationOverrideInfo::Describe(engine::TypeBuilder<AnimationOverrideInfo>& type) {
    type.Field("animationName", &AnimationOverrideInfo::animationName);
    type.Field("animationClip", &AnimationOverrideInfo::animationClip);
}

void AnimationOverrider::Describe(engine::TypeBuilder<AnimationOverrider>& type) {
    type.ExecutionOrder(-10000);
    type.Requires<engine::Animator>();
    type.Field("startDelay", &AnimationOverrider::startDelay).Min(0);
    type.Field("scared", &AnimationOverrider::scared);
    type.Field("overrideAnimations", &AnimationOverrider::overrideAnimations);
    type.Method("UseScaredAnimation", &AnimationOverrider::UseScaredAnimation);
}

void AnimationOverrider::UseScaredAnimation() {
    // The layer is made in `OnCreate`, so an earlier call does nothing. The scared clip goes in
    // under the same name as a listed "Idle" replacement would.
    if (scared && overrideController) overrideController->Replace("Idle", scared);
}

void AnimationOverrider::OnCreate() {
    anim = GetComponent<engine::Animator>();
    overrideController = std::make_shared<engine::OverrideLayer>(GetEffectiveController(*anim));
    anim->SetOverrides(overrideController);

    // Without triggers on this object or above it the replacements still apply, but only a direct
    // call of `UseScaredAnimation` makes the unit scared.
    if (const engine::Ref<AiTriggers> triggers = GetComponentInParent<AiTriggers>()) {
        triggers->onTrigger.Add(this, &AnimationOverrider::OnAiTrigger);
    }
    for (const AnimationOverrideInfo& info : overrideAnimations) {
        overrideController->Replace(info.animationName, info.animationClip);
    }
    // A task, so that an object deactivated during the delay does not stay frozen for good.
    StartTask(HoldStill());
}

void AnimationOverrider::OnAiTrigger(AiTriggerType type) {
    if (type == AiTriggerType::Alert) UseScaredAnimation();
}

engine::Task AnimationOverrider::HoldStill() {
    anim->SetSpeed(0);
    co_await engine::WaitSeconds{startDelay};
    // Ends at speed 1, whatever speed the animator had before the hold.
    anim->SetSpeed(1);
}

engine::Ref<engine::AnimatorController> AnimationOverrider::GetEffectiveController(
    const engine::Animator& animator) {
    return animator.Controller();
}
