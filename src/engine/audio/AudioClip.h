#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/Synthesizer.h"

namespace engine {

/// A sound, stored as a recipe. Its samples are made when a device first plays it.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// In seconds, at pitch 1.
    float Length() const { return SoundLength(layers); }
    std::vector<float> MakeSamples() const { return Synthesize(layers, peak); }

    void Check(std::vector<std::string>& findings) const override;

private:
    float peak = 0.5f;
    std::vector<SoundLayer> layers;
};

}  // namespace engine
