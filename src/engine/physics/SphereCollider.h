#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    Shape ShapeAt(const Pose& pose) const override;
    float Reach() const override;

    float radius = 0.5f;
};

}  // namespace engine
