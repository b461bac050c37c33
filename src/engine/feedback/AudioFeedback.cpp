/*
 * Describes the feedback's fields with their limits and plays a random clip at a slightly varied
 * pitch.
 */
#include "engine/feedback/AudioFeedback.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

namespace engine {

void AudioFeedback::Describe(TypeBuilder<AudioFeedback>& type) {
    type.Base<Feedback>();
    type.Field("clips", &AudioFeedback::clips);
    type.Field("volume", &AudioFeedback::volume).Min(0).Max(1);
    type.Field("pitchVariation", &AudioFeedback::pitchVariation).Min(0).Max(0.5);
}

void AudioFeedback::Play(GameObject&) {
    // `Random::Index` throws for a count of 0.
    if (clips.empty()) return;
    const Ref<AudioClip> clip = clips[Random::Index(clips.size())];
    // A variation of 0.06 gives pitches from 0.94 to 1.06.
    const float pitch = 1 + Random::Range(-pitchVariation, pitchVariation);
    if (clip) Audio::PlayOneShot(*clip, {.volume = volume, .pitch = pitch});
}

}  // namespace engine
