/*
 * Turns one named mixer parameter into a linear factor, looked up again on each call, so a group
 * stores no level itself.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::mixer);
    type.Field("volumeParameter", &AudioMixerGroup::volumeParameter);
}

float AudioMixerGroup::Gain() const {
    // A missing mixer or parameter counts as 0 dB, a factor of 1.
    const float decibels = mixer ? mixer->GetFloat(volumeParameter).value_or(0) : 0;
    // From -80 dB down the factor is exactly 0, where the power would still give 0.0001; -20 dB
    // gives 0.1.
    return decibels <= AudioMixer::SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

void AudioMixerGroup::Check(std::vector<std::string>& findings) const {
    if (!mixer || !mixer->GetFloat(volumeParameter)) {
        findings.push_back("no mixer exposes the parameter \"" + volumeParameter + "\"");
    }
}

}  // namespace engine
