#pragma once

#include <queue>

#include "engine/audio/AudioSource.h"
#include "framework/systems/KelvaneSystem.h"
#include "framework/systems/sound/Music.h"
#include "framework/systems/sound/SoundWithTime.h"

namespace Kelvane::Systems::Sound {

/// Plays the effects and tracks of `SoundSettings`, on unscaled time. Its two switches act on the mixer and
/// are remembered.
class SoundSystem final : public KelvaneSystem<SoundSystem> {
public:
    static void Describe(engine::TypeBuilder<SoundSystem>& type);

    engine::Task InitializeAsync() override;
    void Check(std::vector<std::string>& findings) const override;

    bool SoundOn() const { return soundOn; }
    void SetSoundOn(bool on);
    bool MusicOn() const { return musicOn; }
    /// A change rewinds the music.
    void SetMusicOn(bool on);

    /// Queues the effect. The queue spaces effects out and drops those that have waited too long.
    void PlaySound(Sound sound);
    /// Plays at once.
    void PlaySoundUnscaled(Sound sound);
    void PlayComboSequenceSound(Sound type, int semitoneCount);

    /// Fades out what is playing first. A request for the track last asked for is ignored, even after a stop.
    void PlayMusic(Music music, bool loop = true);
    /// Plays two tracks as layers.
    void PlayMusic(Music music, Music anotherMusic, bool loop = true, bool fadePrevious = true);
    /// One fade runs at a time; another is ignored.
    void FadeOutMusic();
    void FadeOutMusic(Music music);
    void StopMusic() { StopMusic(musicSource); }
    void StopMusic(engine::Ref<engine::AudioSource> source);
    void PauseMusic() { musicSource->Pause(); }
    void UnPauseMusic() { musicSource->UnPause(); }

private:
    engine::Routine RunQueue();
    void AdvanceQueue();
    engine::Routine PlayTrack(Music music, bool loop);
    engine::Routine PlayLayers(Music music, Music anotherMusic, bool loop, bool fadePrevious);
    engine::Routine Fade(engine::Ref<engine::AudioSource> source, float time);
    engine::Ref<engine::AudioSource> PrepareSecondSource();

    engine::Ref<engine::AudioSource> FXSource;
    engine::Ref<engine::AudioSource> ComboSequenceFxSource;
    engine::Ref<engine::AudioSource> musicSource;

    std::queue<SoundWithTime> soundsQueue;
    float timer = 0;
    bool soundOn = false;
    bool musicOn = false;
    Music playingMusic = Music::None;
    bool isFade = false;
};

}  // namespace Kelvane::Systems::Sound
