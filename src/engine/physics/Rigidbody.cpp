/*
 * Keeps a body's settings and motion, and decides when its Solid, the form it has in the
 * simulation, is dropped and made again. Changes to how the body is built go through Invalidate,
 * which destroys the Solid and queues the body with Physics; BuildSolid later makes a new one from
 * the current fields and then reconnects the joints. Pushes take a lighter path: they only alter
 * `motion` and wake the body, and a kinematic body ignores them.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/detail/Solid.h"

namespace engine {
namespace {

// Keeps the division by mass in AddForce finite; SetMass and the field's minimum share it.
constexpr float LeastMass = 0.001f;

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.ExecutionOrder(EngineExecutionOrder);
    type.SinglePerObject();
    type.Field("mass", &Rigidbody::mass).Min(LeastMass).Max(1e6);
    type.Field("damping", &Rigidbody::damping).Min(0).Max(1);
    type.Field("angularDamping", &Rigidbody::angularDamping).Min(0).Max(1);
    type.Field("maxAngularSpeed", &Rigidbody::maxAngularSpeed).Min(0);
    type.Field("isKinematic", &Rigidbody::isKinematic);
    type.Field("collisionDetection", &Rigidbody::collisionDetection);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float newMass) {
    mass = glm::max(newMass, LeastMass);
    // A kinematic body needs no rebuild here, because SetIsKinematic rebuilds it with the stored
    // mass once it turns dynamic.
    if (!isKinematic) Invalidate();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (on == isKinematic) return;
    isKinematic = on;
    motion = {};
    Invalidate();
}

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
    if (std::exchange(collisionDetection, mode) != mode) Invalidate();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    // With a step of 0.02 s, 10 N on 2 kg adds 10 * (0.02 / 2) = 0.1 to the velocity.
    motion.velocity += mode == ForceMode::Force ? force * (Time::FixedDelta / mass) : force;
    WakeUp();
}

void Rigidbody::AddAngularVelocity(Vec3 change) {
    if (isKinematic) return;
    motion.angularVelocity += change;
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, Vec3 origin, float radius) {
    const Vec3 away = CenterOfMass() - origin;
    const float distance = glm::length(away);
    // A force of 100 with radius 5 gives 60 at distance 2. A radius of zero fails the test, so
    // nothing is divided by it.
    if (distance < radius) AddForce(Normalized(away) * force * (1 - distance / radius));
}

void Rigidbody::Sleep() {
    motion = {.stillTime = Motion::RestTime};
    Invalidate();
}

void Rigidbody::OnCreate() {
    // Colliders that were there first now belong to this body, unless a nearer one has them.
    Owner().Visit(Search::ActiveOnly, [](GameObject& object) {
        for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
            // Rejoin is spared for a collider whose recorded body is already the nearest one above
            // it.
            if (collider->joined && collider->body != object.GetComponentInParent<Rigidbody>()) {
                collider->Rejoin();
            }
        }
    });
}

void Rigidbody::OnDestroy() {
    solid.reset();
    // The colliders may outlive the body, so they are handed over to be built as scenery.
    for (const Ref<Collider>& collider : solidColliders) Physics::Get().unbuiltScenery.push_back(collider);
}

Vec3 Rigidbody::CenterOfMass() const {
    // Every collider weighs the same, whatever its size. Without any, the object's position stands
    // in and the division by zero is avoided.
    if (solidColliders.empty()) return Owner().Position();
    Vec3 sum{0};
    for (const Ref<Collider>& collider : solidColliders) sum += collider->WorldShape().center;
    return sum / static_cast<float>(solidColliders.size());
}

void Rigidbody::Invalidate() {
    solid.reset();
    // The flag lets a body into the queue once, however many changes come before the next build.
    if (!std::exchange(awaitsBuild, true)) Physics::Get().unbuiltBodies.push_back(this);
}

void Rigidbody::BuildSolid() {
    // Cleared first, so that an Invalidate from here on queues the body again.
    awaitsBuild = false;
    // The bones of a standing unit stay out of the simulation and cost it nothing.
    if (IsDynamic() || !solidColliders.empty()) EnsureSolid();
    for (const Ref<RagdollJoint>& joint : joints) joint->Connect();
}

Solid& Rigidbody::EnsureSolid() {
    if (!solid) solid = std::make_unique<Solid>(*Physics::Get().dynamics, *this);
    return *solid;
}

}  // namespace engine
