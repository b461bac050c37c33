#include "engine/animation/SkeletonPoser.h"

namespace engine {

void SkeletonPoser::Bind(const GameObject& root, const std::vector<std::string>& names) {
    bones.clear();
    for (const std::string& name : names) {
        if (const Ref<GameObject> object = root.FindDescendant(name)) {
            bones.push_back({object, object->LocalPose(), object->LocalPose()});
        }
    }
}

void SkeletonPoser::FadeTo(const AnimationClip& next, float seconds) {
    clip = next;
    fadeLength = seconds;
    fadeTime = 0;
    for (Bone& bone : bones) {
        if (!bone.object) continue;
        const auto found = next.Tracks().find(bone.object->Name());
        bone.track = found == next.Tracks().end() ? nullptr : &found->second;
        bone.fadeStart = bone.object->LocalPose();
    }
}

void SkeletonPoser::Apply(float clipTime, float elapsed) {
    fadeTime += elapsed;
    const float weight = fadeTime < fadeLength ? glm::smoothstep(0.0f, fadeLength, fadeTime) : 1;
    for (const Bone& bone : bones) {
        GameObject* object = bone.object.Get();
        if (!object) continue;

        Pose pose{bone.rest.position, bone.rest.rotation, object->LocalScale()};
        if (const BoneTrack* track = bone.track) {
            if (!track->position.IsEmpty()) pose.position = track->position.At(clipTime);
            if (!track->rotation.IsEmpty()) pose.rotation = FromEuler(track->rotation.At(clipTime));
        }
        if (weight < 1) {
            pose.position = glm::mix(bone.fadeStart.position, pose.position, weight);
            pose.rotation = Nlerp(bone.fadeStart.rotation, pose.rotation, weight);
        }
        object->SetLocalPose(pose);
    }
}

}  // namespace engine
