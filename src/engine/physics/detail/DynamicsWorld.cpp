/*
 * Runs a physics step in Bullet for the solids registered with it. The dynamic solids first hand
 * over their state, and the step ends there if none is awake. Otherwise the fixed ones follow
 * their objects, the substeps are simulated and the dynamic solids take the results back. The
 * lists hold plain pointers, so a solid must be removed before it goes.
 */
#include "engine/physics/detail/DynamicsWorld.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// With one, the joints of a fast and spinning ragdoll open visibly.
constexpr int Substeps = 2;

}  // namespace

bool DynamicsWorld::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return Solid::Meet(*a, *b);
}

DynamicsWorld::DynamicsWorld() {
    world.setGravity({0, -Physics::Gravity, 0});
    // Bullet then refreshes the bounds of active bodies only, so `Solid::FollowObject` updates
    // those of a body it moves.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

std::span<btPersistentManifold* const> DynamicsWorld::Manifolds() const {
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void DynamicsWorld::Add(Solid& solid) {
    world.addRigidBody(&solid.BulletBody(), solid.FilterGroup(), solid.FilterMask());
    if (solid.IsDynamic()) {
        // Goes behind solids of equal depth: 1 put into 0, 1, 2 gives 0, 1, 1, 2.
        dynamic.insert(std::ranges::upper_bound(dynamic, solid.Depth(), {}, &Solid::Depth), &solid);
    } else {
        fixed.push_back(&solid);
    }
}

void DynamicsWorld::Remove(Solid& solid) {
    const btCollisionObject* leaving = &solid.BulletBody();
    // Must precede the removal, which takes the body's manifolds out of the world.
    for (const btPersistentManifold* manifold : Manifolds()) {
        if (manifold->getBody0() == leaving) Solid::Of(*manifold->getBody1()).WakeUp();
        if (manifold->getBody1() == leaving) Solid::Of(*manifold->getBody0()).WakeUp();
    }
    world.removeRigidBody(&solid.BulletBody());
    std::erase(dynamic, &solid);
    std::erase(fixed, &solid);
}

bool DynamicsWorld::Step(const std::function<void()>& afterSubstep) {
    bool anyAwake = false;
    // `|=` does not short-circuit, so each solid gets its state into Bullet even after one proved
    // awake.
    for (Solid* solid : dynamic) anyAwake |= solid->BeginStep();
    if (!anyAwake) return false;
    for (Solid* solid : fixed) solid->FollowObject();

    for (int substep = 0; substep < Substeps; ++substep) {
        for (Solid* solid : dynamic) solid->CapAngularSpeed();
        // With 0 as the most substeps, Bullet advances once by just the time given.
        world.stepSimulation(Time::FixedDelta / Substeps, 0);
        afterSubstep();
    }
    // These name their bodies until the next step, by when those may be gone.
    world.releasePredictiveContacts();
    for (Solid* solid : dynamic) solid->EndStep();
    return true;
}

void DynamicsWorld::Interpolate(float fraction) const {
    for (const Solid* solid : dynamic) solid->Interpolate(fraction);
}

}  // namespace engine
