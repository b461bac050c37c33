#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// Named volumes in decibels, which code sets and `AudioMixerGroup`s follow.
class AudioMixer final : public Asset {
public:
    static constexpr float SilentDecibels = -80;

    static void Describe(TypeBuilder<AudioMixer>& type);

    /// Nothing for a parameter that the mixer does not expose.
    std::optional<float> GetFloat(const std::string& parameter) const;
    /// Ignores a parameter that the mixer does not expose.
    void SetFloat(const std::string& parameter, float decibels);

private:
    std::map<std::string, float> parameters;
};

}  // namespace engine
