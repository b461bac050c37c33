/*
 * Drives the simulation step and answers spatial queries. Colliders and bodies queue themselves
 * for building, and the next step builds their solids before it simulates, then handles contacts,
 * triggers and notices in that order. Queries go through the collider set instead and test shapes
 * at their objects' current poses, so they need no step to have run.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/DynamicsWorld.h"
#include "engine/physics/detail/NoticeQueue.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace engine {

// The trackers keep to the set and the queue given here, so both must be declared, and thus
// constructed, before them.
Physics::Physics()
    : dynamics(std::make_unique<DynamicsWorld>()),
      colliders(std::make_unique<ColliderSet>()),
      notices(std::make_unique<NoticeQueue>()),
      contacts(std::make_unique<ContactTracker>(*colliders, *notices)),
      triggers(std::make_unique<TriggerTracker>(*colliders, *notices)) {}

Physics::~Physics() = default;

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                  const std::function<bool(const Collider&)>& takes) {
    const Shape sphere = Shape::Sphere(center, radius);
    std::vector<Ref<Collider>> found;
    // Most colliders are plainly too far, which their reach tells without placing their shapes; the margin
    // covers rounding.
    const float margin = 1e-3f + 1e-6f * (glm::abs(center.x) + glm::abs(center.y) + glm::abs(center.z));
    Get().colliders->VisitNear(layers, center, radius, [&](Collider& collider) {
        if (takes && !takes(collider)) return;
        const Pose& pose = collider.Owner().WorldPose();
        // For a sphere of radius 2 at the origin and a reach of 1, objects more than about 3.004
        // away are skipped.
        const float apart = (radius + collider.ReachAt(pose)) * 1.001f + margin;
        if (SquaredLength(pose.position - center) > apart * apart) return;
        if (sphere.Overlaps(collider.ShapeAt(pose))) found.push_back(collider);
    });
    // The colliders that go to every query came first and in order; the few from the cells join them.
    const auto order = [](const Ref<Collider>& collider) {
        return std::pair(collider->joinedLayer, collider->serial);
    };
    // Finds where the ordered run ends, so only the tail needs sorting before the merge. Within
    // one layer, serials 1 4 9 3 2 split into 1 4 9 and 3 2, and merge into 1 2 3 4 9.
    const auto unsorted = std::ranges::is_sorted_until(found, {}, order);
    std::ranges::sort(unsorted, found.end(), {}, order);
    std::ranges::inplace_merge(found, unsorted, {}, order);
    return found;
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // Unit length makes the distances along the ray world distances, comparable with
    // `maxDistance`.
    direction = Normalized(direction);
    std::optional<RaycastHit> nearest;
    Get().colliders->Visit(layers, [&](Collider& collider) {
        if (collider.IsTrigger()) return;
        const std::optional<float> distance = collider.WorldShape().Raycast(origin, direction, maxDistance);
        // On equal distances the collider visited first stays.
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{collider, origin + direction * *distance, *distance};
        }
    });
    return nearest;
}

std::vector<Ref<Collider>> Physics::StaticColliders(LayerMask layers) {
    std::vector<Ref<Collider>> found;
    Get().colliders->Visit(layers, [&](Collider& collider) {
        if (!collider.IsTrigger() && !collider.AttachedBody()) found.push_back(collider);
    });
    return found;
}

void Physics::OnPhysicsStep() {
    BuildSolids();
    if (dynamics->Step([this] { contacts->Collect(*dynamics); })) contacts->Report();
    triggers->Update();
    // Comes last, after both the contacts and the triggers have had their turn in this step.
    notices->Deliver();
}

void Physics::OnDraw() {
    dynamics->Interpolate(Time::StepFraction());
}

void Physics::BuildSolids() {
    for (const Ref<Collider>& collider : unbuiltScenery) {
        // The reference is empty if the collider was destroyed while it waited in the queue.
        if (collider) collider->BuildSolid();
    }
    for (const Ref<Rigidbody>& body : unbuiltBodies) {
        if (body) body->BuildSolid();
    }
    unbuiltScenery.clear();
    unbuiltBodies.clear();
}

}  // namespace engine
