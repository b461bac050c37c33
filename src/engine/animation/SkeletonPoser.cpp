/*
 * Poses a set of bound bones from a clip and blends them out of the pose they had when the fade
 * began. Bind comes first and fixes the bones and their rest pose, FadeTo picks each bone's track
 * and records its present stance, and Apply then writes the blended pose. The lists of bones and
 * fade starts run in parallel, so they must grow together.
 */
#include "engine/animation/SkeletonPoser.h"

namespace engine {

void SkeletonPoser::Bind(const GameObject& root, const std::vector<std::string>& names) {
    bones.clear();
    fadeStarts.clear();
    for (const std::string& name : names) {
        if (const Ref<GameObject> object = root.FindDescendant(name)) {
            const Pose& rest = object->LocalPose();
            bones.push_back({object, nullptr, rest.position, rest.rotation});
            fadeStarts.push_back({rest.position, rest.rotation});
        }
    }
}

void SkeletonPoser::FadeTo(const AnimationClip& next, float seconds) {
    // Held before the tracks are looked up, since they point into this clip's map and must not
    // outlive it.
    clip = next;
    fadeLength = seconds;
    fadeTime = 0;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        if (!bone.object) continue;
        const auto found = next.Tracks().find(bone.object->Name());
        bone.track = found == next.Tracks().end() ? nullptr : &found->second;
        const Pose& now = bone.object->LocalPose();
        fadeStarts[i] = {now.position, now.rotation};
    }
}

void SkeletonPoser::Apply(float clipTime, float elapsed) {
    fadeTime += elapsed;
    // A fade of 0 seconds gives 1 at once, so smoothstep never gets equal edges. With 0.1 of 0.4
    // seconds gone, the weight is 0.25 * 0.25 * (3 - 0.5), about 0.16.
    const float weight = fadeTime < fadeLength ? glm::smoothstep(0.0f, fadeLength, fadeTime) : 1;
    // A crowd's bones lie all over memory: ask for all of them before posing the first, so that their
    // fetches overlap instead of each waiting for the one before.
    for (const Bone& bone : bones) {
        if (const GameObject* object = bone.object.Get()) object->PrefetchPoses();
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        GameObject* object = bone.object.Get();
        if (!object) continue;

        // Starting from rest covers whatever the clip does not move; the scale stays the object's
        // own.
        Pose pose{bone.restPosition, bone.restRotation, object->LocalScale()};
        if (const BoneTrack* track = bone.track) {
            if (!track->position.IsEmpty()) pose.position = track->position.At(clipTime);
            if (!track->rotation.IsEmpty()) pose.rotation = FromEuler(track->rotation.At(clipTime));
        }
        if (weight < 1) {
            pose.position = glm::mix(fadeStarts[i].position, pose.position, weight);
            pose.rotation = Nlerp(fadeStarts[i].rotation, pose.rotation, weight);
        }
        object->SetLocalPose(pose);
    }
}

}  // namespace engine
