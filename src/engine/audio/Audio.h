#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Module.h"

namespace engine {

/// How a clip is played.
struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Ref<AudioMixerGroup> output = {};
};

/// Shares the device's channels among the sounds. Nothing flows back from here to the game, which therefore
/// plays the same with a device and without one.
class Audio final : public Module<Audio> {
public:
    /// Names one playing of a clip; 0 names none.
    using VoiceId = std::uint64_t;

    /// A crowd sounds no fuller with more copies of one clip than this, only louder.
    static constexpr int MaxOneShotsPerClip = 4;

    /// Without speakers, or when they cannot be opened, everything works in silence.
    explicit Audio(bool useSpeakers);

    /// The master volume, 0..1.
    static float ListenerVolume() { return Get().listenerVolume; }
    static void SetListenerVolume(float volume);

    /// Plays to its end whatever becomes of the caller, unless a newer sound needs its channel.
    static void PlayOneShot(const AudioClip& clip, const Playback& playback = {});

    /// A voice that keeps its channel until it ends, starting `offset` seconds into the clip.
    VoiceId StartVoice(const AudioClip& clip, const Playback& playback, float offset);
    void ChangeVoice(VoiceId id, const Playback& playback);
    void StopVoice(VoiceId id);

    /// From here on the sound goes to `Render` only.
    void OpenLoopback();
    /// The next `seconds` of what the speakers would play, in mono.
    std::vector<float> Render(float seconds);

private:
    struct Voice {
        VoiceId id = 0;
        AudioDevice::Buffer buffer = 0;
        bool isOneShot = false;
        Playback playback;
    };

    void OnLayout() override { RefreshChannels(); }

    VoiceId Start(const AudioClip& clip, const Playback& playback, float offset, bool isOneShot);
    AudioDevice::Buffer BufferOf(const AudioClip& clip);
    /// A free channel, or that of the one-shot which will be missed least; negative when there is neither.
    int PickChannel(const Voice& newcomer);
    void AdjustChannel(int channel);
    void RefreshChannels();

    std::unique_ptr<AudioDevice> device;
    std::map<std::string, AudioDevice::Buffer> buffers;
    std::array<Voice, AudioDevice::ChannelCount> voices;
    VoiceId lastId = 0;
    float listenerVolume = 1;
};

}  // namespace engine
