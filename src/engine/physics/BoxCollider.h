/*
 * Declares a box volume given by its full edge lengths, before the object's scale applies.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    Shape ShapeAt(const Pose& pose) const override;
    float Reach() const override;

    Vec3 size{1};
};

}  // namespace engine
