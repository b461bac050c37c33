#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/physics/Motion.h"
#include "engine/scene/Component.h"

namespace engine {

class RagdollJoint;
class Solid;

enum class ForceMode {
    /// Newtons, acting for one physics step.
    Force,
    /// Added to the velocity as it is, whatever the mass.
    VelocityChange,
};

/// `Continuous` keeps a fast body of one collider from passing through thin things.
enum class CollisionDetection { Discrete, Continuous };

constexpr auto EnumMembers(CollisionDetection) {
    return std::to_array<EnumMember<CollisionDetection>>(
        {{"Discrete", CollisionDetection::Discrete}, {"Continuous", CollisionDetection::Continuous}});
}

/// Lets the physics move its object, shaped by the solid colliders on and below it. Moving the object by
/// hand, or a parent of it, carries the body there. A kinematic body moves only that way and ignores forces.
class Rigidbody final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float newMass);

    bool IsKinematic() const { return isKinematic; }
    /// A change leaves the body awake and without velocity.
    void SetIsKinematic(bool on);

    void SetCollisionDetection(CollisionDetection mode);
    /// Radians per second.
    void SetMaxAngularSpeed(float speed) { maxAngularSpeed = speed; }

    Vec3 Velocity() const { return motion.velocity; }

    /// Forces show in the velocity at once and wake the body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Radians per second about the world's axes. The cap applies at the next step.
    void AddAngularVelocity(Vec3 change);
    /// A `Force` away from `origin` that falls off evenly to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 origin, float radius);

    /// True once the body has stayed in place for half a second, even while others still jostle it.
    bool IsSleeping() const { return motion.IsAtRest(); }
    /// Stops the body where it is, until it is pushed or something that moves comes close.
    void Sleep();
    void WakeUp() { motion.stillTime = 0; }

private:
    friend class Collider;
    friend class Physics;
    friend class RagdollJoint;
    friend class Solid;

    void OnCreate() override;
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void OnDestroy() override;

    bool IsDynamic() const { return !isKinematic && IsActiveAndEnabled(); }
    Vec3 CenterOfMass() const;
    /// Takes the body out of the simulation; the next step puts it back as it is then.
    void Invalidate();
    void BuildSolid();
    Solid& EnsureSolid();

    float mass = 1;
    /// The share of each velocity that is lost in a second.
    float damping = 0;
    float angularDamping = 0.05f;
    float maxAngularSpeed = 7;
    bool isKinematic = false;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

    Motion motion;
    std::vector<Ref<Collider>> solidColliders;
    /// Its own and those connected to it.
    std::vector<Ref<RagdollJoint>> joints;
    std::unique_ptr<Solid> solid;
    bool awaitsBuild = false;
};

}  // namespace engine
