#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    Shape ShapeAt(const Pose& pose) const override;
    float Reach() const override;

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
};

}  // namespace engine
