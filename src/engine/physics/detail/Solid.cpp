/*
 * Mirrors one body or piece of scenery in Bullet and carries poses and velocities both ways. The
 * constructor builds the shape, fills in the fields that collision filtering reads and joins the
 * world. In a step, `BeginStep` hands over the state, `CapAngularSpeed` runs before each substep
 * and `EndStep` brings the result back; `Interpolate` then draws between the last two poses.
 * `massFrame` links the two views: the object's pose times `massFrame` is Bullet's transform, and
 * its inverse leads back.
 */
#include "engine/physics/detail/Solid.h"

#include "engine/physics/RagdollJoint.h"
#include "engine/physics/detail/BulletShapes.h"
#include "engine/physics/detail/DynamicsWorld.h"

namespace engine {
namespace {

/// Below this, in metres and radians, a difference is the rounding of a trip through the hierarchy.
constexpr float Rounding = 1e-3f;
constexpr float JointStiffness = 0.2f;
constexpr float SweptShareOfRadius = 0.8f;

// A small turn has a vector part about half as long as its angle, hence the 4: for 0.001 rad the
// part is 0.0005 long, and twice that is 0.001. Squaring drops the sign, so q and -q count as the
// same rotation.
bool AreWithin(const Pose& a, const Pose& b, float distance, float angle) {
    const Quat turn = glm::conjugate(a.rotation) * b.rotation;
    return SquaredLength(a.position - b.position) <= distance * distance &&
           4 * SquaredLength({turn.x, turn.y, turn.z}) <= angle * angle;
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    return {glm::mix(from.position, to.position, t), Nlerp(from.rotation, to.rotation, t), to.scale};
}

}  // namespace

Solid::Solid(DynamicsWorld& world, Collider& scenery)
    : Solid(world, scenery.Owner(), std::array{Ref(scenery)}, nullptr) {}

Solid::Solid(DynamicsWorld& world, Rigidbody& body)
    : Solid(world, body.Owner(), body.solidColliders, &body) {}

Solid::Solid(DynamicsWorld& world, GameObject& owner, std::span<const Ref<Collider>> colliders,
             Rigidbody* body)
    : world(world), object(owner), pose(owner.WorldPose()), previousPose(pose), restPose(pose) {
    for (Ref<GameObject> above = owner.Parent(); above; above = above->Parent()) ++depth;
    if (body) chain = RagdollJoint::ChainRoot(*body).GetHandle();
    if (body && body->IsDynamic()) dynamicBody = body;

    const btTransform centerOfMass = BuildShape(colliders, body);
    massFrame = ToBullet(pose).inverseTimes(centerOfMass);
    btRigidBody::btRigidBodyConstructionInfo info(dynamicBody ? body->mass : 0, nullptr, shapes.back().get());
    info.m_startWorldTransform = centerOfMass;
    // Bullet's own sleep rule never applies; ours tells it which bodies are ready to.
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0;
    if (!colliders.empty()) {
        layer = colliders.front()->joinedLayer;
        metLayers = Layers::MetBy(layer);
        info.m_friction = colliders.front()->friction;
    }
    if (dynamicBody) {
        shapes.back()->calculateLocalInertia(body->mass, info.m_localInertia);
        info.m_linearDamping = body->damping;
        info.m_angularDamping = body->angularDamping;
    }

    bulletBody = std::make_unique<btRigidBody>(info);
    bulletBody->setUserPointer(this);
    bulletBody->setUserIndex(static_cast<int>(chain.index));
    bulletBody->setUserIndex2(static_cast<int>(chain.generation));
    bulletBody->setUserIndex3(serials.size() == 1 ? static_cast<int>(serials.front()) : 0);
    // Bullet sweeps a ball only when the body moves farther than the threshold in one substep: an
    // inner radius of 0.5 gives a threshold of 0.5 and a ball of radius 0.4.
    if (dynamicBody && body->collisionDetection == CollisionDetection::Continuous && colliders.size() == 1) {
        const float radius = colliders.front()->WorldShape().InnerRadius();
        bulletBody->setCcdMotionThreshold(radius);
        bulletBody->setCcdSweptSphereRadius(radius * SweptShareOfRadius);
    }
    if (dynamicBody && body->IsSleeping()) bulletBody->setActivationState(ISLAND_SLEEPING);
    world.Add(*this);
}

bool Solid::Meet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    if (!(a.m_collisionFilterGroup & b.m_collisionFilterMask) ||
        !(b.m_collisionFilterGroup & a.m_collisionFilterMask)) {
        return false;
    }
    const auto& first = *static_cast<const btCollisionObject*>(a.m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b.m_clientObject);
    const bool sameChain =
        first.getUserIndex() == second.getUserIndex() && first.getUserIndex2() == second.getUserIndex2();
    // Whatever has no mass is static to Bullet, and two of those never meet.
    return !sameChain && !(first.isStaticObject() && second.isStaticObject());
}

std::uint32_t Solid::ColliderSerial(const btCollisionObject& body, int part) {
    if (const int only = body.getUserIndex3(); only != 0) return static_cast<std::uint32_t>(only);
    const std::vector<std::uint32_t>& serials = Of(body).serials;
    // A part that is not above 0, such as Bullet's -1 for no part, means the first collider.
    return serials[part > 0 ? part : 0];
}

Solid::~Solid() {
    // Joints go before the body that they refer to. `Unhang` takes a child out of `jointChildren`,
    // which is what ends the loop below.
    Unhang();
    while (!jointChildren.empty()) jointChildren.back()->Unhang();
    world.Remove(*this);
    if (object) object->SetDrawnPose({});
}

btTransform Solid::BuildShape(std::span<const Ref<Collider>> colliders, Rigidbody* body) {
    if (colliders.empty()) {
        // It meets no layer, so this only gives it some inertia.
        shapes.push_back(MakeBulletShape(Shape::Sphere(pose.position, 0.1f)));
        return ToBullet(pose);
    }
    for (const Ref<Collider>& collider : colliders) {
        shapes.push_back(MakeBulletShape(collider->WorldShape()));
        serials.push_back(collider->serial);
    }
    const auto placeOf = [&](std::size_t part) {
        const Shape shape = colliders[part]->WorldShape();
        return ToBullet(shape.center, shape.rotation);
    };
    // A lone collider needs no compound: its own centre and rotation become Bullet's frame, and
    // `CenterOfMass` is not asked.
    if (colliders.size() == 1) return placeOf(0);

    const btTransform center = ToBullet(body->CenterOfMass(), pose.rotation);
    auto compound = std::make_unique<btCompoundShape>();
    for (std::size_t part = 0; part < colliders.size(); ++part) {
        // Parts are placed as seen from the centre of mass: without rotation, a part at x = 5 and
        // a centre at x = 2 give 3.
        compound->addChildShape(center.inverseTimes(placeOf(part)), shapes[part].get());
    }
    shapes.push_back(std::move(compound));
    return center;
}

// Both joint frames are seen from the centres of mass: `massFrame.inverse()` is the object's
// pivot, and the anchor is carried from the parent's object into its mass frame. The linear limits
// stay at Bullet's default of zero, which holds the two points together.
void Solid::HangFrom(Solid& parent, const Pose& anchor, Vec3 minAngles, Vec3 maxAngles) {
    if (joint) return;
    // Bullet measures the angles of its first body against its second.
    joint =
        std::make_unique<btGeneric6DofSpring2Constraint>(*bulletBody, *parent.bulletBody, massFrame.inverse(),
                                                         parent.massFrame.inverseTimes(ToBullet(anchor)));
    joint->setAngularLowerLimit(ToBullet(glm::radians(minAngles)));
    joint->setAngularUpperLimit(ToBullet(glm::radians(maxAngles)));
    // Axes 0 to 2 are the linear ones, so this sets how hard the joint pulls the pivots together,
    // not how it treats the angles.
    for (int axis = 0; axis < 3; ++axis) joint->setParam(BT_CONSTRAINT_STOP_ERP, JointStiffness, axis);
    world.Bullet().addConstraint(joint.get());
    jointParent = &parent;
    parent.jointChildren.push_back(this);
}

void Solid::Unhang() {
    if (!joint) return;
    world.Bullet().removeConstraint(joint.get());
    joint.reset();
    std::erase(std::exchange(jointParent, nullptr)->jointChildren, this);
}

bool Solid::FollowObject() {
    const Pose& now = object->WorldPose();
    // Rounding must not count as a move, as a true answer makes `BeginStep` wake the body.
    if (AreWithin(now, pose, Rounding, Rounding)) return false;
    pose = now;
    bulletBody->setCenterOfMassTransform(ToBullet(pose) * massFrame);
    world.Bullet().updateSingleAabb(bulletBody.get());
    return true;
}

void Solid::WakeUp() const {
    if (dynamicBody) dynamicBody->WakeUp();
}

bool Solid::BeginStep() {
    Rigidbody& body = *dynamicBody;
    if (FollowObject()) body.WakeUp();
    previousPose = pose;
    // The mark follows the body until it starts to stay; `EndStep` measures the stay from there.
    if (body.motion.stillTime == 0) restPose = pose;

    if (!body.IsSleeping()) {
        bulletBody->activate();
    } else if (bulletBody->isActive()) {
        // Bullet puts bodies linked by contacts or joints to sleep only together, once none of
        // them wants to stay awake. Until then this one still counts as active and is simulated.
        bulletBody->setActivationState(WANTS_DEACTIVATION);
    }
    bulletBody->setLinearVelocity(ToBullet(body.motion.velocity));
    bulletBody->setAngularVelocity(ToBullet(body.motion.angularVelocity));
    maxAngularSpeed = body.maxAngularSpeed;
    return bulletBody->isActive();
}

void Solid::CapAngularSpeed() {
    const btVector3& spin = bulletBody->getAngularVelocity();
    const float cap = maxAngularSpeed;
    // Keeps the axis and shortens the spin: (0, 30, 40) has length 50, so a cap of 25 halves it to
    // (0, 15, 20). A spin of zero never gets to the division.
    if (spin.length2() > cap * cap) bulletBody->setAngularVelocity(spin * (cap / spin.length()));
}

void Solid::EndStep() {
    Motion& motion = dynamicBody->motion;
    motion.velocity = FromBullet(bulletBody->getLinearVelocity());
    motion.angularVelocity = FromBullet(bulletBody->getAngularVelocity());
    if (bulletBody->isActive()) {
        pose = FromBullet(bulletBody->getWorldTransform() * massFrame.inverse());
        object->SetPositionAndRotation(pose.position, pose.rotation);
    }
    // Measured against the mark, not the last step, so a slow drift counts once it adds up to more
    // than the rest distance; the still time then starts over at 0.
    const bool stayed = AreWithin(pose, restPose, Motion::RestDistance, Motion::RestAngle);
    motion.stillTime = stayed ? motion.stillTime + Time::FixedDelta : 0;
    // The mark trails a resting body, or the slow creep of a heap would add up and wake it again and again.
    if (motion.IsAtRest()) restPose = Blend(restPose, pose, Time::FixedDelta / Motion::RestTime);
}

void Solid::Interpolate(float fraction) const {
    const Pose& now = object->WorldPose();
    // Something moved the object after the step, so `previousPose` no longer leads to where it is,
    // and nothing is blended.
    if (!AreWithin(now, pose, Rounding, Rounding)) return object->SetDrawnPose({});
    object->SetDrawnPose(Blend(previousPose, now, fraction));
}

}  // namespace engine
