#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Module.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

class ColliderSet;
class ContactTracker;
class DynamicsWorld;
class NoticeQueue;
class TriggerTracker;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Simulates the bodies, hands out contact and trigger notices after each step, and answers queries. Queries
/// see every enabled collider where its object is at the moment of the call, and list them by layer, then in
/// the order of their creation. Which layers meet is `Layers::MetBy`.
class Physics final : public Module<Physics> {
public:
    static constexpr float Gravity = 9.81f;

    Physics();
    ~Physics() override;

    /// Triggers included. `takes`, when given, is asked first, before a collider's shape is placed.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                    LayerMask layers = LayerMask::All(),
                                                    const std::function<bool(const Collider&)>& takes = {});

    /// The nearest solid collider that the ray enters.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                             LayerMask layers = LayerMask::All());

    /// The solid colliders that belong to no body: the ground, walls and other scenery.
    static std::vector<Ref<Collider>> StaticColliders(LayerMask layers = LayerMask::All());

private:
    friend class Collider;
    friend class Rigidbody;

    void OnPhysicsStep() override;
    void OnDraw() override;

    void BuildSolids();

    std::unique_ptr<DynamicsWorld> dynamics;
    std::unique_ptr<ColliderSet> colliders;
    std::unique_ptr<NoticeQueue> notices;
    std::unique_ptr<ContactTracker> contacts;
    std::unique_ptr<TriggerTracker> triggers;
    std::vector<Ref<Collider>> unbuiltScenery;
    std::vector<Ref<Rigidbody>> unbuiltBodies;
};

}  // namespace engine
