/*
 * Renders a sound recipe to samples. Synthesize has RenderNote make each note of each layer, adds
 * it to the mix at its start time and scales the whole to the wanted peak. Within a note the
 * oscillator feeds the parallel resonances, then the low-pass, the high-pass and the envelope. All
 * notes share one oscillator, whose phase and noise run on from note to note, so the order of
 * layers and notes affects the result; each call starts a new one with the default seed, which
 * makes it repeatable.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// Sweeps and envelopes move slowly, so they are worked out once for this many samples.
constexpr std::size_t BlockSize = 32;
constexpr float FlatQuality = 0.707f;
constexpr float ResonanceQuality = 6;

float Audible(float frequency) {
    // The ceiling of 19,845 Hz stays below half the sample rate, where the tangent in Filter::Tune
    // blows up. The floor keeps the ratios in SweepAt from dividing by zero.
    return std::clamp(frequency, 10.0f, 0.45f * SampleRate);
}

float SweepAt(const std::vector<float>& points, float progress) {
    // Returning early keeps `size() - 1` from wrapping round. For an empty filter sweep the value
    // goes unheard, as RenderNote bypasses that filter.
    if (points.empty()) return Audible(0);
    // Points 100 and 400 at progress 0.5 give place 0.5 and index 0, hence 100 * 4^0.5 = 200:
    // equal times cover equal ratios, not equal differences.
    const float place = std::min(progress, 1.0f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const float from = Audible(points[index]);
    const float to = Audible(points[std::min(index + 1, points.size() - 1)]);
    return from * std::pow(to / from, place - static_cast<float>(index));
}

/// A state-variable filter with trapezoidal integration, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // Sets the coefficients only. The two states carry over, so a sweep can retune between blocks
    // without breaking the signal.
    void Tune(float frequency, float quality) {
        gain = std::tan(Pi * frequency / SampleRate);
        damping = 1 / quality;
        scale = 1 / (1 + gain * (gain + damping));
    }

    Output Process(float input) {
        // Solves for the high output from the input and both states; band and low follow from it,
        // so the order of these lines matters.
        const float high = (input - (damping + gain) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, band, high};
    }

private:
    float gain = 0, damping = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

class Oscillator {
public:
    void Tune(float frequency) { step = frequency / SampleRate; }

    float Next(Waveform wave) {
        phase += step;
        // One subtraction is enough, because Audible keeps the step at 0.45 or less.
        if (phase >= 1) phase -= 1;
        switch (wave) {
            case Waveform::Sine:
                return std::sin(2 * Pi * phase);
            case Waveform::Triangle:
                return 1 - 4 * std::abs(phase - 0.5f);
            case Waveform::Saw:
                return Saw(phase);
            case Waveform::Square:
                // Two saws half a cycle apart differ by a constant: at phase 0.25 that is -0.5 -
                // 0.5 = -1, at 0.75 it is 1. Both edges get the rounding of Saw.
                return Saw(phase) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
            case Waveform::Noise:
                // Noise takes a new random value for each sample, so pitch has no effect on it.
                return static_cast<float>(noise()) / static_cast<float>(noise.max()) * 2 - 1;
        }
        return 0;
    }

private:
    /// The jump is rounded off over two samples; a sharp one would alias into a harsh whine.
    float Saw(float at) const {
        const float ramp = 2 * at - 1;
        if (at < step) return ramp + (1 - at / step) * (1 - at / step);
        if (at > 1 - step) return ramp - (1 - (1 - at) / step) * (1 - (1 - at) / step);
        return ramp;
    }

    float phase = 0, step = 0;
    std::minstd_rand noise;
};

float EnvelopeAt(const SoundLayer& layer, float time) {
    // An attack or release of zero means full level at once, and avoids a division by zero.
    const float rise = layer.attack > 0 ? std::min(time / layer.attack, 1.0f) : 1;
    const float fall =
        layer.release > 0 ? std::clamp((layer.duration - time) / layer.release, 0.0f, 1.0f) : 1;
    // With a decay of 20 dB, half the duration leaves 10^-0.5, about 0.32.
    const float decay = std::pow(10.0f, -layer.decay / 20 * time / layer.duration);
    // Starts at 1 and dips to 1 minus the depth: a depth of 0.5 swings between 1 and 0.5.
    const float tremolo = 1 - layer.tremoloDepth * (1 - std::cos(2 * Pi * layer.tremoloRate * time)) / 2;
    return rise * fall * decay * tremolo;
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    // Silence has no peak to scale and would divide by zero.
    if (highest == 0) return;
    for (float& sample : samples) sample *= peak / highest;
}

std::vector<float> RenderNote(const SoundLayer& layer, const SoundNote& note, Oscillator& oscillator) {
    std::vector<float> samples(SampleCount(layer.duration));
    Filter lowPass, highPass;
    std::vector<Filter> resonances(layer.resonances.size());

    for (std::size_t first = 0; first < samples.size(); first += BlockSize) {
        const std::size_t count = std::min(BlockSize, samples.size() - first);
        const float time = static_cast<float>(first) / SampleRate;
        const float progress = time / layer.duration;
        const float vibrato = layer.vibratoSemitones * std::sin(2 * Pi * layer.vibratoRate * time);
        // Clamped a second time because the shift can leave the range: 10,000 Hz raised by 12
        // semitones doubles to 20,000 and is cut to 19,845.
        oscillator.Tune(Audible(SweepAt(layer.pitch, progress) * std::exp2((note.semitones + vibrato) / 12)));
        lowPass.Tune(SweepAt(layer.lowPass, progress), FlatQuality);
        highPass.Tune(SweepAt(layer.highPass, progress), FlatQuality);
        for (std::size_t band = 0; band < resonances.size(); ++band) {
            resonances[band].Tune(SweepAt(layer.resonances[band], progress), ResonanceQuality);
        }
        const float levelBefore = EnvelopeAt(layer, time);
        // The level is blended between both ends of the block, since a jump every 32 samples would
        // be audible.
        const float levelAfter = EnvelopeAt(layer, static_cast<float>(first + count) / SampleRate);

        for (std::size_t i = 0; i < count; ++i) {
            const float source = oscillator.Next(layer.wave);
            // With resonances, only the sum of their bands is heard, not the bare source.
            float sample = resonances.empty() ? source : 0;
            for (Filter& resonance : resonances) sample += resonance.Process(source).band;
            if (!layer.lowPass.empty()) sample = lowPass.Process(sample).low;
            if (!layer.highPass.empty()) sample = highPass.Process(sample).high;
            const float within = static_cast<float>(i) / static_cast<float>(count);
            samples[first + i] = sample * std::lerp(levelBefore, levelAfter, within);
        }
    }
    // Scaling after the filters makes the volumes the note's true peak, however much the filters
    // took away or added.
    ScaleToPeak(samples, layer.volume * note.volume);
    return samples;
}

}  // namespace

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

float SoundLength(std::span<const SoundLayer> layers) {
    float length = 0;
    for (const SoundLayer& layer : layers) {
        for (const SoundNote& note : layer.notes) length = std::max(length, note.time + layer.duration);
    }
    return length;
}

std::vector<float> Synthesize(std::span<const SoundLayer> layers, float peak) {
    std::vector<float> mix;
    Oscillator oscillator;
    for (const SoundLayer& layer : layers) {
        for (const SoundNote& note : layer.notes) {
            const std::vector<float> samples = RenderNote(layer, note, oscillator);
            const std::size_t start = SampleCount(note.time);
            // The mix only ever grows, so notes may overlap and come in any order.
            mix.resize(std::max(mix.size(), start + samples.size()));
            for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
        }
    }
    // Only the proportions of the volumes survive this: layers at 1 and 2 mix the same as at 5 and
    // 10.
    ScaleToPeak(mix, peak);
    return mix;
}

}  // namespace engine
