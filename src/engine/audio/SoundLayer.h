#pragma once

#include <array>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

constexpr auto EnumMembers(Waveform) {
    using enum Waveform;
    return std::to_array<EnumMember<Waveform>>(
        {{"Sine", Sine}, {"Triangle", Triangle}, {"Saw", Saw}, {"Square", Square}, {"Noise", Noise}});
}

/// One playing of a layer.
struct SoundNote {
    static void Describe(TypeBuilder<SoundNote>& type);

    float time = 0;
    float semitones = 0;
    float volume = 1;
};

/// One voice of a sound recipe: an oscillator, its filters and its envelope. Lists of frequencies
/// are sweeps: their points are spread evenly over the duration and joined by even glides.
struct SoundLayer {
    static void Describe(TypeBuilder<SoundLayer>& type);

    Waveform wave = Waveform::Sine;
    float duration = 0.2f;
    /// Peak level, in proportion to the other layers of the recipe.
    float volume = 1;
    std::vector<float> pitch{440};
    float attack = 0.003f;
    /// Decibels by which the layer has died away at its end.
    float decay = 0;
    float release = 0.02f;
    float vibratoRate = 0;
    float vibratoSemitones = 0;
    float tremoloRate = 0;
    float tremoloDepth = 0;
    std::vector<float> lowPass;
    std::vector<float> highPass;
    /// Parallel band filters, each a sweep. Two or three of them turn a saw into a vowel.
    std::vector<std::vector<float>> resonances;
    std::vector<SoundNote> notes{SoundNote{}};
};

}  // namespace engine
