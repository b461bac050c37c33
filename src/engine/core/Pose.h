#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A placement: scale, then rotation, then position. Scales multiply per axis, so nothing is ever sheared.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 TransformPoint(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 InverseTransformPoint(Vec3 point) const {
        return Unscale(glm::conjugate(rotation) * (point - position));
    }

    /// Places a pose given relative to this one.
    Pose operator*(const Pose& local) const {
        return {TransformPoint(local.position), rotation * local.rotation, scale * local.scale};
    }

    /// The inverse of `*`: where `world` lies relative to this pose.
    Pose Relative(const Pose& world) const {
        return {InverseTransformPoint(world.position), glm::conjugate(rotation) * world.rotation,
                Unscale(world.scale)};
    }

    bool operator==(const Pose&) const = default;

private:
    Vec3 Unscale(Vec3 v) const {
        return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0,
                scale.z != 0 ? v.z / scale.z : 0};
    }
};

}  // namespace engine
