/*
 * Places the box in the world and bounds its reach by half its diagonal.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.ExecutionOrder(EngineExecutionOrder);
    type.Field("size", &BoxCollider::size).Min(0.01).Max(1000);
}

Shape BoxCollider::ShapeAt(const Pose& pose) const {
    // Size (2, 4, 6) at scale (1, -1, 2) gives half extents (1, 2, 6).
    return {pose.TransformPoint(center), pose.rotation, glm::abs(size * pose.scale) / 2.0f, 0};
}

float BoxCollider::Reach() const {
    return glm::length(center) + glm::length(size) / 2;
}

}  // namespace engine
