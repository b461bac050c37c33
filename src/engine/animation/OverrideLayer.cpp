/*
 * Keeps a list of clip pairs beside a base controller, which itself stays unchanged: Replace edits
 * the list by clip name, and Resolve looks a clip up in it, falling back to the clip it was given.
 */
#include "engine/animation/OverrideLayer.h"

namespace engine {

void OverrideLayer::Replace(std::string_view clipName, Ref<AnimationClip> replacement) {
    for (const AnimatorState& state : base->States()) {
        if (state.clip->Name() != clipName) continue;
        // Dropping the old pair first keeps one per original, even when several states share the
        // clip.
        std::erase_if(replacements, [&](const Replacement& old) { return old.original == state.clip; });
        if (replacement) replacements.push_back({state.clip, replacement});
    }
}

Ref<AnimationClip> OverrideLayer::Resolve(Ref<AnimationClip> original) const {
    for (const Replacement& replacement : replacements) {
        if (replacement.original == original) return replacement.clip;
    }
    return original;
}

}  // namespace engine
