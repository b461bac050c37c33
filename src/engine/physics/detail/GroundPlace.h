#pragma once

#include <cmath>

namespace engine {

/// Whether a coordinate can be sorted into the cells of the ground. Anything farther out goes to every query
/// rather than stretch the cells.
inline bool IsPlaceableOnGround(float coordinate) {
    constexpr float FarthestPlace = 1e5f;
    return std::abs(coordinate) <= FarthestPlace;  // false for NaN too
}

}  // namespace engine
