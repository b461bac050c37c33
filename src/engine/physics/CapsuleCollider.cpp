/*
 * Describes a capsule as a vertical segment with a radius around it, so its height includes both
 * round ends.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.ExecutionOrder(EngineExecutionOrder);
    type.Field("radius", &CapsuleCollider::radius).Min(0.01).Max(1000);
    type.Field("height", &CapsuleCollider::height).Min(0).Max(1000);
}

Shape CapsuleCollider::ShapeAt(const Pose& pose) const {
    const Vec3 scale = glm::abs(pose.scale);
    const float worldRadius = radius * glm::max(scale.x, scale.z);
    // With radius 0.5, height 2 and scale (2, 1, 1), the radius becomes 1 and the half axis 0: a
    // sphere.
    const float halfAxis = glm::max(height * scale.y / 2 - worldRadius, 0.0f);
    return {pose.TransformPoint(center), pose.rotation, {0, halfAxis, 0}, worldRadius};
}

float CapsuleCollider::Reach() const {
    return glm::length(center) + glm::max(height / 2, radius);
}

}  // namespace engine
