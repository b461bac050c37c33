#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A convex volume in the world: every point within `radius` of a box. A box has no radius, a sphere no
/// core, and a capsule's core is a segment along its y axis.
struct Shape {
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    /// Half the size of the inner box.
    Vec3 core{0};
    float radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {center, NoRotation, Vec3{0}, radius}; }

    bool IsBox() const { return core.x > 0 || core.z > 0; }
    /// Half the size of the box that holds the shape, along the shape's own axes.
    Vec3 HalfExtents() const { return core + radius; }
    /// Of the largest sphere around the centre that lies inside.
    float InnerRadius() const { return glm::min(core.x, glm::min(core.y, core.z)) + radius; }
    /// Of the smallest sphere around the centre that holds the shape.
    float OuterRadius() const { return glm::length(core) + radius; }

    bool Overlaps(const Shape& other) const;
    /// How far along the unit `direction` a ray enters. A ray that starts inside meets nothing.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
};

}  // namespace engine
