#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/physics/detail/Solid.h"

namespace engine {

/// Bullet's world and the solids in it.
class DynamicsWorld {
public:
    DynamicsWorld();

    btDiscreteDynamicsWorld& Bullet() { return world; }
    std::span<btPersistentManifold* const> Manifolds() const;

    void Add(Solid& solid);
    /// Wakes whatever rested on it.
    void Remove(Solid& solid);

    /// Simulates one physics step and moves the objects. Does nothing, and answers false, while all sleep.
    bool Step(const std::function<void()>& afterSubstep);
    void Interpolate(float fraction) const;

private:
    struct Filter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    struct World final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::releasePredictiveContacts;
    };

    Filter filter;
    btDefaultCollisionConfiguration configuration;
    mutable btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Solid*> fixed;
    /// Parents before their children, which is the order in which their objects must be moved.
    std::vector<Solid*> dynamic;
};

}  // namespace engine
