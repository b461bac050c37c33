#pragma once

#include "engine/core/Math.h"

namespace engine {

/// What a body and the simulation hand to each other at every step.
struct Motion {
    /// A body that has stayed within `RestDistance` and `RestAngle` (radians) for `RestTime` is asleep.
    /// Speeds would not do: in a pile they never settle.
    static constexpr float RestDistance = 0.1f;
    static constexpr float RestAngle = 0.5f;
    static constexpr float RestTime = 0.5f;

    bool IsAtRest() const { return stillTime >= RestTime; }

    Vec3 velocity{0};
    /// Radians per second.
    Vec3 angularVelocity{0};
    float stillTime = 0;
};

}  // namespace engine
