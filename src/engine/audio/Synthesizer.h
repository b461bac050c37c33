#pragma once

#include <span>
#include <vector>

#include "engine/audio/SoundLayer.h"

namespace engine {

inline constexpr int SampleRate = 44100;

std::size_t SampleCount(float seconds);

/// Seconds from the start of the recipe to the end of its last note.
float SoundLength(std::span<const SoundLayer> layers);

/// Mixes the layers into mono samples whose highest magnitude is `peak`. A recipe always gives the
/// same samples, and draws nothing from the game's random numbers.
std::vector<float> Synthesize(std::span<const SoundLayer> layers, float peak);

}  // namespace engine
