#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

class NavAgent;

/// Switches a unit's body between being animated and tumbling under physics. It sits on the model, beside the
/// animator and below the unit's root. The template holds the bones kinematic with their colliders off, and
/// their masses as fractions of the root body's.
class Ragdoll final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Ragdoll>& type);

    void Check(std::vector<std::string>& findings) const override;

    /// True while the body is limp; already false while it stands up.
    bool IsEnabled() const { return isEnabled; }
    /// True until the hips have come to rest.
    bool InMotion() const;

    /// Lets the body go limp. A stand-up in progress is abandoned without its notice.
    void Enable();
    /// Moves the root under the body and stands it up, over `standUpDuration` unless `instantly`.
    void Disable(bool instantly);

    /// Changes every bone's velocity by `force`. Ignored unless `IsEnabled`.
    void AddForce(engine::Vec3 force);
    /// Changes the hips' angular velocity by `torque` and caps it at that length. Ignored unless `IsEnabled`.
    void AddTorque(engine::Vec3 torque);

    /// Raised when the animator has the body back.
    engine::Event<> OnRagdollDisabled;

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::Rigidbody>> Bones() const;
    void SetBonesPhysical(bool physical);
    void PlaceRootUnderBody();
    engine::Routine StandUp();
    void RestoreAnimatedMode();

    bool enableOnAwake = false;
    float standUpDuration = 1;
    engine::Ref<engine::Rigidbody> hips;

    bool isEnabled = false;
    engine::Ref<engine::Rigidbody> unitMainRig;
    bool unitMainRigIsKinematic = false;
    int unitMainLayer = 0;
    engine::Ref<engine::Collider> unitMainColl;
    engine::Ref<engine::Animator> anim;
    engine::Ref<NavAgent> navAgent;
    engine::Vec3 hipsOriginPosition{0};
    engine::Quat hipsOriginRotation{1, 0, 0, 0};
};
