/*
 * Serves volumes by name. Setting one changes an existing entry and never adds one, so the
 * described field alone decides which names exist.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? std::nullopt : std::optional(found->second);
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    if (const auto found = parameters.find(parameter); found != parameters.end()) found->second = decibels;
}

}  // namespace engine
