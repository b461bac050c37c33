#include "framework/systems/sound/SoundSettings.h"

#include "framework/systems/debugging/DebugSystem.h"

namespace Kelvane::Systems::Sound {

using Debugging::DebugSystem;

void SoundElement::Describe(engine::TypeBuilder<SoundElement>& type) {
    type.Field("name", &SoundElement::name)
        .Hint("Название звукового эффекта (на английском, без пробелов и специальных символов)");
    type.Field("clips", &SoundElement::clips).Hint("Звуковой клип(клипы)");
    type.Field("volume", &SoundElement::volume).Min(0).Max(1).Hint("Громкость звука");
}

void MusicElement::Describe(engine::TypeBuilder<MusicElement>& type) {
    type.Field("name", &MusicElement::name)
        .Hint("Название музыки (на английском, без пробелов и специальных символов)");
    type.Field("musicClip", &MusicElement::musicClip).Hint("Звуковой клип");
}

void SoundSettings::Describe(engine::TypeBuilder<SoundSettings>& type) {
    type.Field("minFXLatency", &SoundSettings::minFXLatency)
        .Min(0)
        .Hint("Минимальная задержка между двумя звуками");
    type.Field("maxFXLatency", &SoundSettings::maxFXLatency)
        .Min(0)
        .Hint(
            "Максимальная задержка между двумя звуками. Если запрос на звук был в момент времени Х, а его "
            "очередь наступила только к Х+maxFXLatency, то звук воспроизведен не будет");
    type.Field("musicFadeOutLength", &SoundSettings::musicFadeOutLength)
        .Min(0)
        .Hint("Длительность фейда затухания музыки");
    type.Field("minFadeVolumeMultiplier", &SoundSettings::minFadeVolumeMultiplier)
        .Min(0)
        .Hint(
            "Минимальное значение громкости музыки на котором заканчивается фейд и включается следующая "
            "композиция");
    type.Field("sounds", &SoundSettings::sounds).Hint("Звуковые эффекты");
    type.Field("music", &SoundSettings::music).Hint("Музыкальные композиции");
}

const SoundElement* SoundSettings::GetSoundElement(Sound soundType) const {
    const SoundElement* element = FindByName(sounds, &SoundElement::name, soundType);
    if (!element) {
        DebugSystem::LogError(
            fmt::format("SoundSettings - Не найден звук типа {}!", engine::EnumName(soundType)));
    }
    return element;
}

const MusicElement* SoundSettings::GetMusicElement(Music musicType) const {
    const MusicElement* element = FindByName(music, &MusicElement::name, musicType);
    if (!element) {
        DebugSystem::LogError(
            fmt::format("SoundSettings - Не найдена музыка типа {}!", engine::EnumName(musicType)));
    }
    return element;
}

bool SoundSettings::ValidateAll() const {
    return valueChanged && ValidateStringsBase(sounds, &SoundElement::name) &&
           ValidateDuplicateBase(sounds, &SoundElement::name) &&
           ValidateStringsBase(music, &MusicElement::name) &&
           ValidateDuplicateBase(music, &MusicElement::name);
}

}  // namespace Kelvane::Systems::Sound
