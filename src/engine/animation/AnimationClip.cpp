/*
 * Describes the fields of clips, bone tracks and events, and completes a clip once they are read.
 * Load rejects keys and events beyond the clip's end, joins the ends of looping curves and sorts
 * the events by time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

void BoneTrack::Describe(TypeBuilder<BoneTrack>& type) {
    type.Field("rotation", &BoneTrack::rotation);
    type.Field("position", &BoneTrack::position);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time).Min(0);
    type.Field("method", &AnimationEvent::method);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    // The minimum keeps the length above 0, as the animator divides by it.
    type.Field("length", &AnimationClip::length).Min(0.01);
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
    type.Field("events", &AnimationClip::events);
}

void AnimationClip::Load(const DataNode& document) {
    Asset::Load(document);
    for (auto& [bone, track] : tracks) {
        for (KeyedCurve* curve : {&track.rotation, &track.position}) {
            if (curve->EndTime() > length) document["tracks"][bone].Fail("a key lies after the clip's end");
            if (loop) curve->JoinEnds();
        }
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].time > length)
            document["events"].Element(i).Fail("the event lies after the clip's end");
    }
    // Stable, so events with the same time are raised in the order in which the document lists
    // them.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

}  // namespace engine
