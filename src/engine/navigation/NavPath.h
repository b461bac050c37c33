#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
    Complete,  ///< The path ends at its goal.
    Partial,   ///< The goal is out of reach; the path ends as near to it as one can walk.
    Invalid,   ///< There is no path.
};

/// A walk over the navigation mesh as straight stretches. Reuse one to search without allocating.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both included; a single corner when the two coincide.
    std::vector<Vec3> corners;

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace engine
