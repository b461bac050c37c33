/*
 * Takes the side planes out of a projection matrix and tests spheres against them. Near and far
 * are not tested.
 */
#pragma once

#include <algorithm>
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Math.h"

namespace engine {

/// The four sides of what a projection sees.
class Frustum {
public:
    explicit Frustum(const glm::mat4& projection = glm::mat4(1)) {
        const glm::mat4 rows = glm::transpose(projection);
        // Inside means -w < x < w and the same for y, so each side is the last row plus or minus
        // another.
        sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
        // Unit normals make the dot product a distance that can be compared with a radius.
        for (Vec4& side : sides) side /= glm::length(Vec3(side));
    }

    // With the default projection, radius 1 at x = -1.5 gives -0.5 and touches; at x = -2.5 it
    // gives -1.5 and does not.
    bool Touches(Vec3 centre, float radius) const {
        return std::ranges::all_of(sides,
                                   [&](Vec4 side) { return glm::dot(side, Vec4(centre, 1)) > -radius; });
    }

private:
    std::array<Vec4, 4> sides;
};

}  // namespace engine
