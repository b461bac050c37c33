/*
 * Keeps a play state and position for each source and mirrors them in a voice of the audio device.
 * Playing, pausing, stopping and seeking go through Enter, which replaces the voice; changes to
 * volume, pitch, loop or output only adjust the running one. OnFrame advances the position
 * separately from the device and wraps or ends it at the clip's length.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.ExecutionOrder(EngineExecutionOrder);
    type.Field("clip", &AudioSource::clip);
    type.Field("output", &AudioSource::output);
    type.Field("volume", &AudioSource::volume).Min(0).Max(1);
    type.Field("pitch", &AudioSource::pitch).Min(0.1).Max(10);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
    // The one-argument wrapper is registered because a method pointer does not carry the default
    // volume scale.
    type.Method("PlayOneShot", &AudioSource::PlayOnce);
}

void AudioSource::SetClip(Ref<AudioClip> newClip) {
    // Stopping comes first, so no voice plays on from the old clip and the position does not carry
    // over to the new one.
    Stop();
    clip = newClip;
}

void AudioSource::SetOutput(Ref<AudioMixerGroup> group) {
    output = group;
    UpdateVoice();
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    UpdateVoice();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = std::clamp(newPitch, 0.1f, 10.0f);
    UpdateVoice();
}

void AudioSource::SetLoop(bool on) {
    loop = on;
    UpdateVoice();
}

void AudioSource::SetPlayPosition(float seconds) {
    position = std::clamp(seconds, 0.0f, clip ? clip->Length() : 0);
    // Entering the same state again restarts a playing voice at the new position; a paused source
    // stays silent and resumes from there.
    Enter(state);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    position = 0;
    Enter(State::Playing);
}

void AudioSource::Stop() {
    position = 0;
    Enter(State::Stopped);
}

void AudioSource::Pause() {
    if (state == State::Playing) Enter(State::Paused);
}

void AudioSource::UnPause() {
    if (state == State::Paused) Enter(State::Playing);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (oneShot && IsActiveAndEnabled())
        Audio::PlayOneShot(*oneShot, {volume * volumeScale, pitch, false, output});
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    position += Time::UnscaledDelta() * pitch;
    const float length = clip->Length();
    if (position < length) return;
    if (loop && length > 0) {
        // The remainder keeps the overshoot: 2.3 s in a 2 s clip goes on at 0.3 s.
        position = std::fmod(position, length);
    } else {
        // The device runs a little behind the frames, so the voice is left to finish by itself.
        position = 0;
        // Enter would cut the voice off here. Its id is kept, so the next Enter still stops it.
        state = State::Stopped;
    }
}

// Set the position before calling this, since a new voice starts from it.
void AudioSource::Enter(State newState) {
    state = newState;
    Audio::Get().StopVoice(voice);
    voice = IsPlaying() ? Audio::Get().StartVoice(*clip, {volume, pitch, loop, output}, position) : 0;
}

void AudioSource::UpdateVoice() {
    if (IsPlaying()) Audio::Get().ChangeVoice(voice, {volume, pitch, loop, output});
}

}  // namespace engine
