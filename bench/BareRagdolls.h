#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/assets/Json.h"

/// The game's skeleton on a floor, in Bullet alone and with the engine's settings: what `Pins` is measured
/// against.
class BareRagdolls {
public:
    explicit BareRagdolls(const btVector3& floorHalfSize);

    /// `hips` is that bone's record in the skeleton's template. The figure faces backwards, as pins do.
    void Throw(const engine::Json& hips, const btVector3& feet, float mass, const btVector3& velocity,
               const btVector3& spin);
    void Step();

private:
    struct Bone {
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> body;
        float maxAngularSpeed = 0;
        btTransform restPose = btTransform::getIdentity();
        float stillTime = 0;
    };

    struct Filter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void AddBone(const engine::Json& record, const btTransform& parentPose, btRigidBody* parent, float mass);
    static void ApplySleepRule(Bone& bone);

    int figures = 0;
    btBoxShape floorShape;
    btRigidBody floor{0, nullptr, &floorShape};
    std::vector<Bone> bones;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    Filter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};
