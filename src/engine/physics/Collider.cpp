/*
 * Keeps a collider registered with the physics module while it is enabled. Join files it as a
 * trigger, as part of its body or as scenery whose solid is built later, and Leave undoes that.
 * Changes that affect this filing go through a Leave and a Join, while a mere move is only
 * reported.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/detail/Solid.h"
#include "engine/physics/detail/TriggerTracker.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("center", &Collider::center).Min(-1000).Max(1000);
    type.Field("friction", &Collider::friction).Min(0).Max(10);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool on) {
    if (on == isTrigger) return;
    const bool wasJoined = joined;
    // Leaves before the flag flips, as Join chooses where to file the collider by it.
    if (wasJoined) Leave();
    isTrigger = on;
    if (wasJoined) Join();
}

void Collider::Reshape() {
    if (joined) Physics::Get().colliders->Moved(*this);
    // A solid was built from the old volume, so it has to be made again.
    if (!isTrigger) Rejoin();
}

void Collider::OnCreate() {
    serial = Physics::Get().colliders->Enrol(*this);
    body = GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    Join();
}

void Collider::OnObjectChanged(ObjectChange change) {
    if (change != ObjectChange::Pose) {
        Rejoin();
    } else if (joined) {
        Physics::Get().colliders->Moved(*this);
    }
}

void Collider::OnDisable() {
    Leave();
}

void Collider::OnDestroy() {
    Physics::Get().triggers->Forget(*this);
    Physics::Get().colliders->Forget(*this);
}

void Collider::Join() {
    Physics& physics = Physics::Get();
    joined = true;
    joinedLayer = Owner().Layer();
    sweepStep = 0;
    needsProbe = true;
    // Looked up anew, since the parents may have changed. Leave has already used the old body to
    // take the collider off its list.
    body = GetComponentInParent<Rigidbody>();
    physics.colliders->Add(*this);
    if (isTrigger) {
        physics.triggers->Watch(*this);
    } else if (body) {
        body->solidColliders.push_back(this);
        body->Invalidate();
    } else {
        physics.unbuiltScenery.push_back(this);
    }
}

void Collider::Leave() {
    joined = false;
    Physics::Get().colliders->Remove(*this);
    solid.reset();
    if (body && std::erase(body->solidColliders, Ref(*this)) > 0) body->Invalidate();
}

void Collider::Rejoin() {
    if (!joined) return;
    Leave();
    Join();
}

void Collider::BuildSolid() {
    // The collider may have left, changed kind or gained a body since it was queued, or be queued
    // twice.
    if (joined && !isTrigger && !body && !solid)
        solid = std::make_unique<Solid>(*Physics::Get().dynamics, *this);
}

}  // namespace engine
