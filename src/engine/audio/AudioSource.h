#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. It keeps its own play position on
/// unscaled time. Disabling it stops its clip, but not its one-shots.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    Ref<AudioClip> Clip() const { return clip; }
    /// Stops the source.
    void SetClip(Ref<AudioClip> newClip);
    Ref<AudioMixerGroup> Output() const { return output; }
    void SetOutput(Ref<AudioMixerGroup> group);
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    bool Loop() const { return loop; }
    void SetLoop(bool on);

    /// Seconds into the clip.
    float PlayPosition() const { return position; }
    void SetPlayPosition(float seconds);

    /// False while paused.
    bool IsPlaying() const { return state == State::Playing; }
    /// From the start of the clip. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// With the volume, pitch and output of this moment. Does nothing without a clip or while disabled.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);

    /// Plays whenever the source is enabled.
    bool playOnAwake = false;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void PlayOnce(Ref<AudioClip> oneShot) { PlayOneShot(oneShot); }
    void Enter(State newState);
    void UpdateVoice();

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    State state = State::Stopped;
    float position = 0;
    Audio::VoiceId voice = 0;
};

}  // namespace engine
