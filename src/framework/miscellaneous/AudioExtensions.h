#pragma once

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace Kelvane::Miscellaneous {

/// A mixer's volumes as 0..1, on a straight line from -80 dB to 0 dB.
class AudioExtensions {
public:
    static void SetVolume(engine::AudioMixer& mixer, const std::string& exposedName, float value) {
        mixer.SetFloat(exposedName, std::clamp(value, 0.0f, 1.0f) * DecibelRange - DecibelRange);
    }

    /// 0 for a parameter that the mixer lacks.
    static float GetVolume(const engine::AudioMixer& mixer, const std::string& exposedName) {
        const float decibels = mixer.GetFloat(exposedName).value_or(-DecibelRange);
        return std::clamp((decibels + DecibelRange) / DecibelRange, 0.0f, 1.0f);
    }

private:
    static constexpr float DecibelRange = -engine::AudioMixer::SilentDecibels;
};

}  // namespace Kelvane::Miscellaneous
