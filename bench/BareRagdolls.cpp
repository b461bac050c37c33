/*
 * Builds jointed figures from JSON bone records straight in a Bullet world and advances them under
 * its own spin limit and sleep rule. Throw hands the root record to AddBone, which calls itself
 * for the children, so a parent's body exists before the joint that needs it. Step caps the spins,
 * steps the world twice and then lets ApplySleepRule decide which bones may rest. The world only
 * points at shapes, bodies and joints; their owners are declared before it and so outlive it.
 */
#include "BareRagdolls.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Motion.h"
#include "engine/physics/Physics.h"

using engine::Json;
using engine::Motion;

namespace {

constexpr float Friction = 0.6f;

btVector3 Vector(const Json& numbers) {
    return {numbers[0].get<float>(), numbers[1].get<float>(), numbers[2].get<float>()};
}

struct Volume {
    std::unique_ptr<btCollisionShape> shape;
    btVector3 center;
    float innerRadius;
};

Volume ReadVolume(const Json& components) {
    if (components.contains("BoxCollider")) {
        const Json& box = components["BoxCollider"];
        // Bullet takes half extents: a size of (0.4, 0.2, 0.6) becomes (0.2, 0.1, 0.3), and the
        // smallest, 0.1, is the inner radius.
        const btVector3 half = Vector(box["size"]) / 2;
        return {std::make_unique<btBoxShape>(half), Vector(box["center"]), half[half.minAxis()]};
    }
    const bool isSphere = components.contains("SphereCollider");
    const Json& round = components[isSphere ? "SphereCollider" : "CapsuleCollider"];
    const float radius = round["radius"];
    if (isSphere) return {std::make_unique<btSphereShape>(radius), Vector(round["center"]), radius};
    // The record's height includes the round ends and Bullet's does not: height 1 with radius 0.2
    // leaves 0.6.
    const float axis = round["height"].get<float>() - 2 * radius;
    return {std::make_unique<btCapsuleShape>(radius, axis), Vector(round["center"]), radius};
}

}  // namespace

bool BareRagdolls::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Bones of one figure share an index and pass through each other. Figures count from 1 and the
    // floor keeps Bullet's default of -1, so it meets them all.
    return static_cast<btCollisionObject*>(a->m_clientObject)->getUserIndex() !=
           static_cast<btCollisionObject*>(b->m_clientObject)->getUserIndex();
}

BareRagdolls::BareRagdolls(const btVector3& floorHalfSize) : floorShape(floorHalfSize) {
    world.setGravity({0, -engine::Physics::Gravity, 0});
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Puts the floor's top at y = 0. This comes before it joins the world, since without forced
    // updates a static body's bounds are not refreshed later.
    floor.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {0, -floorHalfSize.y(), 0}));
    floor.setFriction(Friction);
    world.addRigidBody(&floor);
}

void BareRagdolls::Throw(const Json& hips, const btVector3& feet, float mass, const btVector3& velocity,
                         const btVector3& spin) {
    ++figures;
    const std::size_t first = bones.size();
    AddBone(hips, btTransform(btQuaternion({0, 1, 0}, SIMD_PI), feet), nullptr, mass);
    for (std::size_t i = first; i < bones.size(); ++i) bones[i].body->setLinearVelocity(velocity);
    bones[first].body->setAngularVelocity(spin);
    // The root may spin as fast as it was thrown, so the first Step does not cut the throw.
    bones[first].maxAngularSpeed = spin.length();
}

void BareRagdolls::AddBone(const Json& record, const btTransform& parentPose, btRigidBody* parent,
                           float mass) {
    const Json& components = record["components"];
    const Json& settings = components["Rigidbody"];
    const btTransform pose =
        parentPose * btTransform(btQuaternion::getIdentity(), Vector(record["position"]));
    Volume volume = ReadVolume(components);

    btRigidBody::btRigidBodyConstructionInfo info(mass * settings["mass"].get<float>(), nullptr,
                                                  volume.shape.get());
    volume.shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_startWorldTransform = pose * btTransform(btQuaternion::getIdentity(), volume.center);
    info.m_friction = Friction;
    info.m_angularDamping = settings["angularDamping"];
    // With zero thresholds no bone is ever slow enough for Bullet's own sleep test; ApplySleepRule
    // decides instead.
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0;
    bones.push_back(
        {std::move(volume.shape), std::make_unique<btRigidBody>(info), settings["maxAngularSpeed"]});

    // The body lives on the heap, so this reference survives the growth of the vector in the
    // recursion below.
    btRigidBody& body = *bones.back().body;
    body.setUserIndex(figures);
    body.setCcdMotionThreshold(volume.innerRadius);
    body.setCcdSweptSphereRadius(0.8f * volume.innerRadius);
    world.addRigidBody(&body);

    if (parent) {
        // pose is the pivot, while a body's origin is its collider's center. Both frames express
        // that one pivot, so the joint starts without any error to correct.
        auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
            body, *parent, body.getWorldTransform().inverseTimes(pose),
            parent->getWorldTransform().inverseTimes(pose));
        joint->setAngularLowerLimit(Vector(components["RagdollJoint"]["minAngles"]) * SIMD_RADS_PER_DEG);
        joint->setAngularUpperLimit(Vector(components["RagdollJoint"]["maxAngles"]) * SIMD_RADS_PER_DEG);
        for (int axis = 0; axis < 3; ++axis) joint->setParam(BT_CONSTRAINT_STOP_ERP, 0.2f, axis);
        world.addConstraint(joint.get());
        joints.push_back(std::move(joint));
    }
    if (!record.contains("children")) return;
    for (const Json& child : record["children"]) AddBone(child, pose, &body, mass);
}

void BareRagdolls::Step() {
    for (int substep = 0; substep < 2; ++substep) {
        for (Bone& bone : bones) {
            const btVector3 spin = bone.body->getAngularVelocity();
            const float speed = spin.length();
            if (speed > bone.maxAngularSpeed)
                bone.body->setAngularVelocity(spin * bone.maxAngularSpeed / speed);
        }
        // Zero as the substep limit makes Bullet take exactly one step of the given length,
        // without interpolation.
        world.stepSimulation(engine::Time::FixedDelta / 2, 0);
    }
    for (Bone& bone : bones) ApplySleepRule(bone);
}

void BareRagdolls::ApplySleepRule(Bone& bone) {
    const btTransform& pose = bone.body->getWorldTransform();
    bone.stillTime += engine::Time::FixedDelta;
    if (pose.getOrigin().distance(bone.restPose.getOrigin()) > Motion::RestDistance ||
        pose.getRotation().angleShortestPath(bone.restPose.getRotation()) > Motion::RestAngle) {
        bone.stillTime = 0;
        bone.restPose = pose;
    }
    if (bone.stillTime < Motion::RestTime) {
        bone.body->activate();
        return;
    }
    // This is only a request, renewed on each step: Bullet lets touching or jointed bodies sleep
    // together, once none of them is active.
    if (bone.body->isActive()) bone.body->setActivationState(WANTS_DEACTIVATION);
    // A resting bone's reference follows it slowly, so a faint creep does not wake it. If the
    // ratio were 0.04, a steady drift would settle about 25 steps' worth behind the bone.
    const float trail = engine::Time::FixedDelta / Motion::RestTime;
    bone.restPose = btTransform(bone.restPose.getRotation().slerp(pose.getRotation(), trail),
                                bone.restPose.getOrigin().lerp(pose.getOrigin(), trail));
}
