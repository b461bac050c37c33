/*
 * Turns the physics callbacks of a launched body into fallen pins and broken props. A trigger
 * entry looks up the standing pin, switches its ragdoll on, pushes it and then reports the hit,
 * while a contact goes straight to the breakable object. A pin whose ragdoll is on no longer
 * counts as standing, so several bodies of one unit can enter its trigger and the hit is still
 * reported once.
 */
#include "levelplay/pins/RagdollActivator.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "levelplay/pins/StandingPin.h"
#include "levelplay/props/RayFireDistruction.h"

using namespace engine;

void RagdollActivator::Describe(TypeBuilder<RagdollActivator>& type) {
    type.Requires<Rigidbody>();
    type.Field("_isDuplicateRecurse", &RagdollActivator::_isDuplicateRecurse)
        .Hint("Клонирует этот скрипт во все дочерние Ragdoll");
    type.Field("_addForce", &RagdollActivator::_addForce);
    type.Field("_addUpForce", &RagdollActivator::_addUpForce);
    type.Field("_addTorque", &RagdollActivator::_addTorque);
}

void RagdollActivator::OnCreate() {
    if (_isDuplicateRecurse) Owner().Visit(Search::All, [&](GameObject& object) { CopyTo(object); });
}

void RagdollActivator::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != "Man") return;
    const std::optional<StandingPin> pin = StandingPin::On(other.Owner());
    if (!pin) return;

    // The push is along the world's forward axis, wherever the body came from.
    const auto force = static_cast<float>(_addForce);
    pin->ragdoll.Enable();
    // With the default _addForce of 10 this push is (0, 1, 10); the next one adds _addUpForce
    // straight up.
    pin->ragdoll.AddForce({0, 0.1f * force, force});
    pin->ragdoll.AddForce({0, _addUpForce, 0});
    pin->ragdoll.AddTorque(Random::OnUnitSphere() * static_cast<float>(_addTorque));
    pin->ReportHit();
}

void RagdollActivator::OnContact(Collider& other) {
    if (const auto breakable = other.GetComponent<RayFireDistruction>()) breakable->Distruct(true);
}

void RagdollActivator::CopyTo(GameObject& object) const {
    // Objects that already carry the component keep their own values, and this object gets no
    // second one.
    if (!object.GetComponent<Rigidbody>() || object.GetComponent<RagdollActivator>()) return;
    RagdollActivator& copy = *object.AddComponent<RagdollActivator>();
    // The recurse flag is not passed on: it stays false in the copy, so a copy does not start
    // cloning in turn.
    copy._addForce = _addForce;
    copy._addUpForce = _addUpForce;
    copy._addTorque = _addTorque;
}
