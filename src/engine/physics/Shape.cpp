/*
 * Tests two shapes for overlap and casts rays at one, treating each as a core box grown by a
 * radius. Overlaps compares the distance between the cores with the summed radii, and takes the
 * cheapest method that fits: a clamp for points, a closed formula for segments, Bullet's search
 * once a real box is involved. Raycast works in the shape's own axes, tries the enclosing box
 * first and turns to Bullet only for rounded shapes.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/detail/BulletShapes.h"

namespace engine {
namespace {

float SquaredDistanceToCore(const Shape& shape, Vec3 point) {
    // In the shape's own axes the nearest core point is a clamp per axis: for a core of (1, 2, 1),
    // the point (3, 0, 0) clamps to (1, 0, 0), which gives 4.
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.center);
    return SquaredLength(local - glm::clamp(local, -shape.core, shape.core));
}

float SquaredDistanceBetweenAxes(const Shape& a, const Shape& b) {
    const Vec3 u = a.rotation * WorldUp;
    const Vec3 v = b.rotation * WorldUp;
    const Vec3 gap = b.center - a.center;
    const float cosine = glm::dot(u, v);
    const float sineSquared = 1 - cosine * cosine;

    // The point on A's endless line nearest to B's. Parallel axes would divide by about zero, and
    // any start serves them, so A's middle is taken.
    const float nearest = sineSquared > 1e-6f ? glm::dot(gap, u - cosine * v) / sineSquared : 0;
    float alongA = Clamp(nearest, -a.core.y, a.core.y);
    const float alongB = Clamp(alongA * cosine - glm::dot(gap, v), -b.core.y, b.core.y);
    // Clamping B can shift the best point on A, hence the second pass. Two upright segments of
    // half length 1, with centres 3 apart in height, go from 0 on A to -1 on B and back to 1 on A,
    // which leaves a squared distance of 1.
    alongA = Clamp(alongB * cosine + glm::dot(gap, u), -a.core.y, a.core.y);
    return SquaredLength(gap + alongB * v - alongA * u);
}

/// The core alone, as Bullet's distance search sees a box.
btBoxShape CoreBox(const Shape& shape) {
    btBoxShape box(ToBullet(shape.core));
    // Bullet takes a box's margin out of its half extents, so only a margin of zero lets the
    // search see the full core.
    box.setMargin(0);
    return box;
}

float SquaredDistanceBetweenCores(const Shape& a, const Shape& b) {
    if (a.core == Vec3{0}) return SquaredDistanceToCore(b, a.center);
    if (b.core == Vec3{0}) return SquaredDistanceToCore(a, b.center);
    if (!a.IsBox() && !b.IsBox()) return SquaredDistanceBetweenAxes(a, b);

    const btBoxShape boxA = CoreBox(a);
    const btBoxShape boxB = CoreBox(b);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&boxA, ToBullet(a.center, a.rotation), &boxB,
                                                 ToBullet(b.center, b.rotation), {1, 0, 0}, result);
    // Cores that interlock have no distance to report; zero makes Overlaps true for any radii.
    return apart ? result.distance * result.distance : 0;
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
    const float reach = radius + other.radius;
    return SquaredDistanceBetweenCores(*this, other) <= reach * reach;
}

std::optional<float> Shape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    if (Overlaps(Sphere(origin, 0))) return {};
    const btVector3 from = ToBullet(glm::conjugate(rotation) * (origin - center));
    const btVector3 to = from + ToBullet(glm::conjugate(rotation) * direction * maxDistance);

    // Exact for a box, where Bullet's general search is centimetres off on something as large as the ground.
    btScalar fraction = 1;
    btVector3 normal;
    // The fraction goes in as the far limit and comes out as the entry: from x = -3 towards a half
    // extent of 1, over a length of 10, it is 0.2, so 2 units. Missing this box means missing the
    // rounded shape inside it too.
    if (!btRayAabb(from, to, ToBullet(-HalfExtents()), ToBullet(HalfExtents()), fraction, normal)) return {};
    if (IsBox()) return fraction * maxDistance;

    // The ray is already in the shape's axes, so the object only fills a parameter and the shape
    // stands at the identity.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &object,
                                    MakeBulletShape(*this).get(), btTransform::getIdentity(), hit);
    if (!hit.hasHit()) return {};
    return hit.m_closestHitFraction * maxDistance;
}

}  // namespace engine
