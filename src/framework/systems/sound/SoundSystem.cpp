#include "framework/systems/sound/SoundSystem.h"

#include <cmath>

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "framework/miscellaneous/AudioExtensions.h"
#include "framework/systems/sound/SoundSettings.h"

namespace Kelvane::Systems::Sound {
namespace {

using engine::AudioSource;
using engine::Preferences;
using engine::Ref;
using engine::Time;

constexpr float Semitone = 1.05946f;
constexpr float FadePassSeconds = 0.04f;

const SoundSettings& Settings() {
    return SoundSettings::Required();
}

void SwitchOutput(const AudioSource& source, const std::string& parameter, bool on) {
    Miscellaneous::AudioExtensions::SetVolume(*source.Output()->Mixer(), parameter, on ? 1 : 0);
}

void PlayNow(AudioSource& source, Sound sound) {
    const SoundElement* element = Settings().GetSoundElement(sound);
    if (!element || element->clips.empty()) return;
    source.PlayOneShot(element->clips[engine::Random::Index(element->clips.size())], element->volume);
}

/// False, leaving the source as it is, for a track that is not declared.
bool StartTrack(AudioSource& source, Music music, bool loop) {
    const MusicElement* element = Settings().GetMusicElement(music);
    if (!element) return false;
    source.SetClip(element->musicClip);
    source.SetLoop(loop);
    source.Play();
    return true;
}

}  // namespace

void SoundSystem::Describe(engine::TypeBuilder<SoundSystem>& type) {
    type.Menu("Kelvane/Sound System");
    type.Field("FXSource", &SoundSystem::FXSource);
    type.Field("ComboSequenceFxSource", &SoundSystem::ComboSequenceFxSource);
    type.Field("musicSource", &SoundSystem::musicSource);
}

engine::Task SoundSystem::InitializeAsync() {
    SetMusicOn(Preferences::GetInt("MusicOn", 1) == 1);
    SetSoundOn(Preferences::GetInt("SoundOn", 1) == 1);
    StartRoutine(RunQueue());
    co_await KelvaneSystem::InitializeAsync();
}

void SoundSystem::Check(std::vector<std::string>& findings) const {
    const auto isRouted = [](Ref<AudioSource> source) { return source && source->Output(); };
    if (Enabled() && !(isRouted(FXSource) && isRouted(ComboSequenceFxSource) && isRouted(musicSource))) {
        findings.push_back("all three sources must be set and output to a mixer group");
    }
}

void SoundSystem::SetSoundOn(bool on) {
    soundOn = on;
    SwitchOutput(*FXSource, "VolumeFX", on);
    SwitchOutput(*ComboSequenceFxSource, "VolumeFX", on);
    Preferences::SetInt("SoundOn", on ? 1 : 0);
}

void SoundSystem::SetMusicOn(bool on) {
    if (on != musicOn) musicSource->SetPlayPosition(0);
    SwitchOutput(*musicSource, "VolumeMusic", on);
    musicOn = on;
    Preferences::SetInt("MusicOn", on ? 1 : 0);
}

void SoundSystem::PlaySound(Sound sound) {
    if (soundOn) soundsQueue.emplace(sound, Time::UnscaledNow());
}

void SoundSystem::PlaySoundUnscaled(Sound sound) {
    if (soundOn) PlayNow(*FXSource, sound);
}

void SoundSystem::PlayComboSequenceSound(Sound type, int semitoneCount) {
    if (!soundOn) return;
    ComboSequenceFxSource->SetPitch(std::pow(Semitone, static_cast<float>(semitoneCount)));
    PlayNow(*ComboSequenceFxSource, type);
}

void SoundSystem::PlayMusic(Music music, bool loop) {
    if (music != playingMusic) StartRoutine(PlayTrack(music, loop));
}

void SoundSystem::PlayMusic(Music music, Music anotherMusic, bool loop, bool fadePrevious) {
    if (music == anotherMusic || music == playingMusic) return;
    StartRoutine(PlayLayers(music, anotherMusic, loop, fadePrevious));
}

void SoundSystem::FadeOutMusic() {
    StartRoutine(Fade(musicSource, Settings().musicFadeOutLength));
}

void SoundSystem::FadeOutMusic(Music music) {
    const MusicElement* element = Settings().GetMusicElement(music);
    if (!element) return;
    for (const Ref<AudioSource>& source : musicSource->Owner().GetComponents<AudioSource>()) {
        if (source->Clip() != element->musicClip) continue;
        StartRoutine(Fade(source, Settings().musicFadeOutLength));
        return;
    }
}

void SoundSystem::StopMusic(Ref<AudioSource> source) {
    if (source) source->Stop();
}

engine::Routine SoundSystem::RunQueue() {
    while (Exists()) {
        co_await engine::NextFrame{};
        AdvanceQueue();
    }
}

void SoundSystem::AdvanceQueue() {
    if (soundsQueue.empty()) return;
    timer += Time::UnscaledDelta();
    if (timer < Settings().minFXLatency) return;
    timer = 0;
    const SoundWithTime workingSound = soundsQueue.front();
    soundsQueue.pop();
    if (workingSound.unscaled || Time::UnscaledNow() - workingSound.time <= Settings().maxFXLatency) {
        PlayNow(*FXSource, workingSound.sound);
    }
}

engine::Routine SoundSystem::PlayTrack(Music music, bool loop) {
    playingMusic = music;
    if (musicSource->IsPlaying()) co_await Fade(musicSource, Settings().musicFadeOutLength);
    musicSource->Stop();
    StartTrack(*musicSource, music, loop);
}

engine::Routine SoundSystem::PlayLayers(Music music, Music anotherMusic, bool loop, bool fadePrevious) {
    playingMusic = music;
    const Ref<AudioSource> second = PrepareSecondSource();
    if (fadePrevious && musicSource->IsPlaying()) co_await Fade(musicSource, Settings().musicFadeOutLength);
    musicSource->Stop();
    if (StartTrack(*musicSource, music, loop)) StartTrack(*second, anotherMusic, loop);
}

engine::Routine SoundSystem::Fade(Ref<AudioSource> source, float time) {
    if (isFade || !source) co_return;
    isFade = true;
    const float startVolume = source->Volume();
    const float endVolume = startVolume * Settings().minFadeVolumeMultiplier;
    // A pass counts one frame's time although passes lie further apart, so a fade outlasts `time`.
    for (float progress = 0; time > 0 && progress <= 1 && source;) {
        progress += Time::UnscaledDelta() / time;
        source->SetVolume(std::lerp(startVolume, endVolume, std::min(progress, 1.0f)));
        co_await engine::WaitRealSeconds{FadePassSeconds};
    }
    isFade = false;
    if (source) source->SetVolume(startVolume);
    StopMusic(source);
}

Ref<AudioSource> SoundSystem::PrepareSecondSource() {
    std::vector<Ref<AudioSource>> sources = musicSource->Owner().GetComponents<AudioSource>();
    if (sources.size() < 2) {
        sources.push_back(musicSource->Owner().AddComponent<AudioSource>());
        sources.back()->SetOutput(musicSource->Output());
    }
    sources[1]->playOnAwake = musicSource->playOnAwake;
    sources[1]->SetVolume(musicSource->Volume());
    return sources[1];
}

}  // namespace Kelvane::Systems::Sound
