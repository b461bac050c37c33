#pragma once

#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

/// An output for sounds, as loud as one parameter of its mixer says.
class AudioMixerGroup final : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    Ref<AudioMixer> Mixer() const { return mixer; }
    /// The factor on the sounds of this group.
    float Gain() const;

    void Check(std::vector<std::string>& findings) const override;

private:
    Ref<AudioMixer> mixer;
    std::string volumeParameter;
};

}  // namespace engine
