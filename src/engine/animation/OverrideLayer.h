#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

/// Puts other clips in the place of a controller's own, for the animators that are given the layer.
class OverrideLayer {
public:
    explicit OverrideLayer(Ref<AnimatorController> base) : base(base) {}

    /// Replaces the base controller's clips of that name, if it has any. An empty clip restores them.
    void Replace(std::string_view clipName, Ref<AnimationClip> replacement);

    /// What plays in place of one of the base controller's clips.
    Ref<AnimationClip> Resolve(Ref<AnimationClip> original) const;

private:
    struct Replacement {
        Ref<AnimationClip> original;
        Ref<AnimationClip> clip;
    };

    Ref<AnimatorController> base;
    std::vector<Replacement> replacements;
};

}  // namespace engine
