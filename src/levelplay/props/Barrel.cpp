/*
 * Sets off a blast when an object with a `RagdollActivator` touches the barrel. The contact first
 * knocks down pins and breaks objects on the mask, then pushes rigid bodies, and last runs the
 * actions set in data. Both steps search the same sphere around the barrel.
 */
#include "levelplay/props/Barrel.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/pins/RagdollActivator.h"
#include "levelplay/pins/StandingPin.h"
#include "levelplay/props/RayFireDistruction.h"

using namespace engine;

void Barrel::Describe(TypeBuilder<Barrel>& type) {
    type.Field("_explosionForce", &Barrel::_explosionForce);
    type.Field("_explosionRadius", &Barrel::_explosionRadius);
    type.Field("_explosionMask", &Barrel::_explosionMask);
    type.Field("OnExplosion", &Barrel::OnExplosion);
}

void Barrel::OnContact(Collider& other) {
    if (!other.GetComponent<RagdollActivator>()) return;
    const Vec3 center = Owner().Position();
    // Comes before the throw, whose own search then runs with ragdolls enabled and broken pieces
    // already shown.
    KnockDownAndBreak(center);
    ThrowBodies(center);
    OnExplosion.Invoke();
}

void Barrel::KnockDownAndBreak(Vec3 center) const {
    const auto radius = static_cast<float>(_explosionRadius);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius, _explosionMask)) {
        // True frees the pieces, so they outlast the object they belonged to.
        if (const auto breakable = collider->GetComponent<RayFireDistruction>()) breakable->Distruct(true);
        if (const std::optional<StandingPin> pin = StandingPin::On(collider->Owner())) {
            pin->ragdoll.Enable();
            pin->ReportHit();
        }
    }
}

void Barrel::ThrowBodies(Vec3 center) const {
    const auto radius = static_cast<float>(_explosionRadius);
    const auto force = static_cast<float>(_explosionForce);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius)) {
        if (const Ref<Rigidbody> body = collider->GetComponent<Rigidbody>()) {
            body->AddExplosionForce(force, center, radius);
            // An extra upward push of the same size at any distance from the centre.
            body->AddForce({0, force, 0});
        }
    }
}
