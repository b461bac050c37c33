/*
 * Chooses the Bullet shape by the core: a box if it has width or depth, a capsule if it has only
 * height, otherwise a sphere.
 */
#include "engine/physics/detail/BulletShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape) {
    // An object scaled to nothing would have no inertia.
    constexpr float Smallest = 0.005f;
    if (shape.IsBox()) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.core, Smallest)));
    const float radius = glm::max(shape.radius, Smallest);
    // Bullet wants the distance between the cap centres: a core of 1 with radius 0.5 passes 2 and
    // stands 3 tall.
    if (shape.core.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * shape.core.y);
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace engine
