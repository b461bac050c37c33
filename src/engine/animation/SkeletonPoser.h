#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Puts bones into the poses of a clip. Every cross-fade starts from the pose the bones have, whatever gave
/// it to them: a clip, an unfinished fade or the physics.
class SkeletonPoser {
public:
    /// Finds the bones below `root` and takes their present poses as the rest pose. Missing ones are skipped.
    void Bind(const GameObject& root, const std::vector<std::string>& names);

    void FadeTo(const AnimationClip& next, float seconds);
    /// Poses the bones as at `clipTime`, with the fade `elapsed` seconds further on.
    void Apply(float clipTime, float elapsed);

    /// Empty before the first `FadeTo`.
    Ref<const AnimationClip> Clip() const { return clip; }

private:
    /// What every frame reads, packed: an animated crowd poses thousands of bones a frame.
    struct Bone {
        Ref<GameObject> object;
        /// Part of `clip`; null when that does not move the bone.
        const BoneTrack* track = nullptr;
        Vec3 restPosition;
        Quat restRotation;
    };

    /// Where a bone stood.
    struct Stance {
        Vec3 position;
        Quat rotation;
    };

    std::vector<Bone> bones;
    /// Where each of `bones` stood as the fade began; read only while fading.
    std::vector<Stance> fadeStarts;
    Ref<const AnimationClip> clip;
    float fadeLength = 0;
    float fadeTime = 0;
};

}  // namespace engine
