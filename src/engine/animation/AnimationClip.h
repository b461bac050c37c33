#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/KeyedCurve.h"
#include "engine/assets/Asset.h"

namespace engine {

/// How one bone moves, relative to its parent. Where a curve is empty the bone keeps its rest pose.
struct BoneTrack {
    static void Describe(TypeBuilder<BoneTrack>& type);

    /// Euler angles in degrees.
    KeyedCurve rotation;
    KeyedCurve position;
};

/// Calls the described method of that name on every component beside the animator that has one.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float time = 0;
    std::string method;
};

/// One movement of a skeleton. A clip that does not loop holds its last pose.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// Seconds; above 0.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    /// By the name of the bone.
    const std::map<std::string, BoneTrack>& Tracks() const { return tracks; }
    /// In the order of their times.
    const std::vector<AnimationEvent>& Events() const { return events; }

private:
    void Load(const DataNode& document) override;

    float length = 1;
    bool loop = false;
    std::map<std::string, BoneTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
