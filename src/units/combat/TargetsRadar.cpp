/*
 * Turns the trigger events of a sphere into a list of target objects and finds the nearest of
 * them. The events pass through TryAddTarget and TryRemoveTarget, which keep three records in
 * step: the list in order of entry, the ranks by key and the shared counts in TargetPlaces. A long
 * list is searched through those places, a short one directly.
 */
#include "units/combat/TargetsRadar.h"

#include <limits>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr LayerMask TargetLayers{0b1111'1111'1000'0000};
/// A shorter list is looked through faster than the places.
constexpr std::size_t ListLongEnoughForPlaces = 32;

/// The colliders of one body count as that body's object.
Ref<GameObject> TargetOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    return body ? body->Owner() : collider.Owner();
}

}  // namespace

void TargetsRadar::Describe(TypeBuilder<TargetsRadar>& type) {
    type.ExecutionOrder(-900);
    type.Requires<SphereCollider>();
}

void TargetsRadar::OnCreate() {
    _collider = GetComponent<SphereCollider>();
}

void TargetsRadar::OnDestroy() {
    // The ranks still hold the keys of objects that are gone, so whatever this radar has listed
    // and not yet unlisted is given back here.
    for (const TargetRanks::Entry& entry : ranks.Entries()) TargetPlaces::Shared().Unlisted(entry.key);
    ranks.Clear();
}

float TargetsRadar::Radius() const {
    return _collider->Radius();
}

void TargetsRadar::SetRadius(float radius) {
    _collider->SetRadius(radius);
}

bool TargetsRadar::HasAnyTarget() const {
    return std::ranges::any_of(targetsInRadius, [](const Ref<GameObject>& target) { return bool(target); });
}

bool TargetsRadar::HasTarget(Ref<GameObject> object) const {
    // The ranks hold the listed objects by their handles, which no later object shares.
    return object && ranks.Contains(TargetPlaces::KeyOf(object));
}

Ref<GameObject> TargetsRadar::GetNearestTarget() const {
    const Vec3 position = Owner().Position();
    if (targetsInRadius.size() >= ListLongEnoughForPlaces) {
        return TargetPlaces::Shared().Nearest(position, ranks, nearestHint);
    }
    GameObject* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const Ref<GameObject>& listed : targetsInRadius) {
        GameObject* target = listed.Get();
        if (!target) continue;
        // Strictly less keeps the earlier of equals: at squared distances 9, 4 and 4 the second
        // target stays.
        if (const float squared = SquaredLength(target->Position() - position); squared < least) {
            least = squared;
            nearest = target;
        }
    }
    return nearest;
}

LayerMask TargetsRadar::GetTargetsLayerMask() const {
    return {Layers::MetBy(Owner().Layer()).bits & TargetLayers.bits};
}

void TargetsRadar::OnTriggerEnter(Collider& other) {
    TryAddTarget(TargetOf(other));
}

void TargetsRadar::OnTriggerExit(Collider& other) {
    TryRemoveTarget(TargetOf(other));
}

void TargetsRadar::TryAddTarget(Ref<GameObject> object) {
    if (!object || HasTarget(object)) return;
    targetsInRadius.push_back(object);
    const TargetPlaces::Key key = TargetPlaces::KeyOf(object);
    // Ranks only grow, so a target that comes back ranks last, just as push_back puts it last. The
    // search through the places relies on this to settle equal distances as the loop above does.
    ranks.Add(key, nextRank++);
    TargetPlaces::Shared().Listed(key);
    OnTargetEnter.Invoke(object);
}

void TargetsRadar::TryRemoveTarget(Ref<GameObject> object) {
    if (!HasTarget(object)) return;
    std::erase(targetsInRadius, object);
    const TargetPlaces::Key key = TargetPlaces::KeyOf(object);
    ranks.Remove(key);
    TargetPlaces::Shared().Unlisted(key);
    OnTargetExit.Invoke(object);
}
