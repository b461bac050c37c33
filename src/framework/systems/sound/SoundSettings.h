#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/systems/KelvaneSystemSettings.h"
#include "framework/systems/sound/Music.h"
#include "framework/systems/sound/Sound.h"

namespace Kelvane::Systems::Sound {

struct SoundElement {
    static void Describe(engine::TypeBuilder<SoundElement>& type);

    std::string name;
    std::vector<engine::Ref<engine::AudioClip>> clips;
    float volume = 1;
};

struct MusicElement {
    static void Describe(engine::TypeBuilder<MusicElement>& type);

    std::string name;
    engine::Ref<engine::AudioClip> musicClip;
};

/// The effects and tracks of `SoundSystem`, and its timing.
class SoundSettings final : public KelvaneSystemSettings<SoundSettings> {
public:
    static void Describe(engine::TypeBuilder<SoundSettings>& type);

    /// Null, after an error line, for what is not listed.
    const SoundElement* GetSoundElement(Sound soundType) const;
    const MusicElement* GetMusicElement(Music musicType) const;

    float minFXLatency = 0.1f;
    float maxFXLatency = 0.5f;
    float musicFadeOutLength = 1.5f;
    float minFadeVolumeMultiplier = 0.2f;

private:
    bool ValidateAll() const override;

    std::vector<SoundElement> sounds;
    std::vector<MusicElement> music;
};

}  // namespace Kelvane::Systems::Sound
