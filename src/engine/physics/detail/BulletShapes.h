/*
 * Translates vectors, poses and shapes between the engine's types and Bullet's, so that callers
 * need not mind their differing conventions.
 */
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/core/Pose.h"
#include "engine/physics/Shape.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat q) {
    // Bullet's quaternion takes w last, while Quat takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

/// Without the scale.
inline btTransform ToBullet(const Pose& pose) {
    return ToBullet(pose.position, pose.rotation);
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Bullet stores the turn as a matrix, so the quaternion read back is normalized against
    // rounding. No scale comes back; the pose keeps its default.
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

/// The shape around the origin, unturned.
std::unique_ptr<btConvexShape> MakeBulletShape(const Shape& shape);

}  // namespace engine
