/*
 * Keeps a list of the animators to advance and goes through it at each update. Add uses the
 * animator's isListed flag to avoid listing it twice, and OnUpdate clears the flag when it drops
 * one.
 */
#include "engine/animation/Animations.h"

#include <utility>

#include "engine/animation/Animator.h"

namespace engine {

void Animations::Add(Animator& animator) {
    if (!std::exchange(animator.isListed, true)) animators.push_back(animator);
}

void Animations::OnUpdate() {
    // By index, as an animation event may enable further animators.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        Guarded(*animator, [&] { animator->Advance(Time::Delta()); });
    }
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        // Without the cleared flag, Add would ignore the animator when it is switched on again.
        if (animator) animator->isListed = animator->IsActiveAndEnabled();
        return !animator || !animator->isListed;
    });
}

}  // namespace engine
