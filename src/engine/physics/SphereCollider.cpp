/*
 * Gives a collider a spherical volume, scaled and placed by its object's pose; a new radius goes
 * through Reshape to take effect.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    type.ExecutionOrder(EngineExecutionOrder);
    type.Field("radius", &SphereCollider::radius).Min(0).Max(1000);
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

Shape SphereCollider::ShapeAt(const Pose& pose) const {
    // Taking absolute values lets mirrored scales count: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    const Vec3 radii = glm::abs(radius * pose.scale);
    return Shape::Sphere(pose.TransformPoint(center), glm::max(radii.x, glm::max(radii.y, radii.z)));
}

float SphereCollider::Reach() const {
    return glm::length(center) + radius;
}

}  // namespace engine
