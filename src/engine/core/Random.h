#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// The run's one generator: the same seed gives the same game.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// Uniform between the two, both included.
    static float Range(float min, float max);
    /// Uniform in 0..count - 1; `count` must be positive.
    static std::size_t Index(std::size_t count);
    static Vec3 OnUnitSphere();
};

}  // namespace engine
