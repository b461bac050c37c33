#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"

/// Measurements of rendered sound.
struct Loudness {
    /// Of the mixer's next `seconds`. The loopback device must be open.
    static Loudness OfNext(float seconds) {
        // The mixer glides to a new gain during one rendering, which its limiter then delays a little.
        engine::Audio::Get().Render(0.02f);
        engine::Audio::Get().Render(0.01f);
        return Loudness(engine::Audio::Get().Render(seconds));
    }

    explicit Loudness(const std::vector<float>& samples) {
        double energy = 0;
        int rises = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            energy += samples[i] * samples[i];
            rises += i > 0 && samples[i - 1] < 0 && samples[i] >= 0;
        }
        rms = static_cast<float>(std::sqrt(energy / samples.size()));
        frequency = static_cast<float>(rises) * engine::SampleRate / samples.size();
    }

    bool IsSilent() const { return peak < 1e-4f; }

    float peak = 0;
    float rms = 0;
    /// Meaningful for a single tone.
    float frequency = 0;
};

/// The recipe of a steady sine.
inline std::string ToneRecipe(int frequency, float seconds) {
    return fmt::format(R"({{"class": "AudioClip", "layers": [{{"pitch": [{}], "duration": {}}}]}})",
                       frequency, seconds);
}
