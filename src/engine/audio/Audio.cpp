/*
 * Deals out the device's fixed channels to sounds. `voices[i]` describes what channel i was last
 * given, and id 0 marks an empty slot. Ids rise with each start, so they tell age as well as
 * identity, and an id whose voice is gone simply finds nothing. `Start` sets a channel up and
 * plays it; later changes of volume, pitch or loop reach the device through `RefreshChannels`,
 * which also empties the slots of ended sounds.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

Audio::Audio(bool useSpeakers) {
    if (!useSpeakers) return;
    device = AudioDevice::OpenSpeakers();
    if (!device) Log::Info("No sound device: playing in silence");
}

void Audio::SetListenerVolume(float volume) {
    Get().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    Get().RefreshChannels();
}

void Audio::PlayOneShot(const AudioClip& clip, const Playback& playback) {
    Playback once = playback;
    // The caller gets no id to stop the sound with, so a loop would go on holding its channel.
    once.loop = false;
    Get().Start(clip, once, 0, true);
}

Audio::VoiceId Audio::StartVoice(const AudioClip& clip, const Playback& playback, float offset) {
    return Start(clip, playback, offset, false);
}

void Audio::ChangeVoice(VoiceId id, const Playback& playback) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    // Empty slots have id 0, so a search for 0 can succeed and must be ruled out. The new settings
    // are only stored here and are heard from the next refresh.
    if (id != 0 && voice != voices.end()) voice->playback = playback;
}

void Audio::StopVoice(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    if (id == 0 || voice == voices.end()) return;
    // A filled slot implies a device: `Start` fills none without one, and `OpenLoopback` empties
    // them all before closing it.
    device->Stop(static_cast<int>(voice - voices.begin()));
    *voice = {};
}

void Audio::OpenLoopback() {
    voices = {};
    buffers.clear();
    // The old device must go before the new one opens, because its destructor tears down whichever
    // context is current. Its buffers go with it, so `buffers` is cleared and clips are uploaded
    // again on their next start.
    device.reset();
    device = AudioDevice::OpenLoopback();
    if (!device) throw std::runtime_error("The sound library has no loopback device");
}

std::vector<float> Audio::Render(float seconds) {
    std::vector<float> samples(SampleCount(seconds));
    RefreshChannels();
    // Without a device the samples stay zero, which is silence.
    if (device) device->Render(samples);
    return samples;
}

Audio::VoiceId Audio::Start(const AudioClip& clip, const Playback& playback, float offset, bool isOneShot) {
    if (!device) return 0;
    const Voice voice{++lastId, BufferOf(clip), isOneShot, playback};
    const int channel = PickChannel(voice);
    if (channel < 0) return 0;
    voices[channel] = voice;
    device->Load(channel, voice.buffer, offset);
    AdjustChannel(channel);
    device->Play(channel);
    return voice.id;
}

AudioDevice::Buffer Audio::BufferOf(const AudioClip& clip) {
    // Clips are told apart by path, so samples are made once for each path and device.
    const auto [entry, isNew] = buffers.try_emplace(clip.Path());
    if (isNew) entry->second = device->Upload(clip.MakeSamples());
    return entry->second;
}

// Playing voices that are not one-shots are passed over, so their channels are not taken. With
// four copies of a clip playing, a fifth one-shot replaces the oldest copy even if other channels
// are free. Otherwise a free channel is used, then that of the oldest one-shot of any clip.
int Audio::PickChannel(const Voice& newcomer) {
    int free = -1, oldest = -1, oldestCopy = -1, copies = 0;
    for (int channel = 0; channel < AudioDevice::ChannelCount; ++channel) {
        const Voice& voice = voices[channel];
        if (voice.id == 0 || !device->IsPlaying(channel)) {
            free = channel;
        } else if (voice.isOneShot) {
            if (oldest < 0 || voice.id < voices[oldest].id) oldest = channel;
            if (voice.buffer != newcomer.buffer) continue;
            // The count is tested first because `oldestCopy` is still -1 at the first copy and
            // must not be used as an index.
            if (copies++ == 0 || voice.id < voices[oldestCopy].id) oldestCopy = channel;
        }
    }
    if (newcomer.isOneShot && copies >= MaxOneShotsPerClip) return oldestCopy;
    return free >= 0 ? free : oldest;
}

void Audio::AdjustChannel(int channel) {
    const Playback& playback = voices[channel].playback;
    const float groupGain = playback.output ? playback.output->Gain() : 1;
    device->Adjust(channel, playback.volume * groupGain * listenerVolume, playback.pitch, playback.loop);
}

void Audio::RefreshChannels() {
    for (int channel = 0; channel < AudioDevice::ChannelCount; ++channel) {
        if (voices[channel].id == 0) continue;
        if (device->IsPlaying(channel)) {
            AdjustChannel(channel);
        } else {
            voices[channel] = {};
        }
    }
}

}  // namespace engine
