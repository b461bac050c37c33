/*
 * Hands a unit's body back and forth between the animator and the physics engine. `OnCreate`
 * records how the root and the hips were set up, `Enable` switches the root off and the bones on,
 * and `Disable` moves the root to where the body lies and then gives control back, at once or
 * through the `StandUp` routine. Both ways end in `RestoreAnimatedMode`, which relies on the
 * recorded values.
 */
#include "units/body/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

namespace {

constexpr float GroundSearchDepth = 100;
constexpr float StandUpYaw = -180;

}  // namespace

void Ragdoll::Describe(TypeBuilder<Ragdoll>& type) {
    type.Field("enableOnAwake", &Ragdoll::enableOnAwake).Hint("Включить рэгдол при запуске");
    type.Field("standUpDuration", &Ragdoll::standUpDuration)
        .Hint("Время поднимания в вертикальное положение при отключении рэгдола");
    type.Field("hips", &Ragdoll::hips)
        .Hint("RB основной части рэгдола, к которой присоединены все остальные");
}

void Ragdoll::Check(std::vector<std::string>& findings) const {
    if (!hips) findings.push_back("hips is not set");
    if (!GetComponent<Animator>()) findings.push_back("there is no Animator beside the ragdoll");
    if (!GetComponentInParent<Rigidbody>() || !GetComponentInParent<Collider>()) {
        findings.push_back("the unit's root needs a Rigidbody and a collider");
    }
}

void Ragdoll::OnCreate() {
    unitMainRig = GetComponentInParent<Rigidbody>();
    unitMainColl = GetComponentInParent<Collider>();
    navAgent = GetComponentInParent<NavAgent>();
    anim = GetComponent<Animator>();

    // Recorded before `Enable` can run, since that changes the layer and the kinematic flag. The
    // hips' local pose is where `StandUp` ends.
    unitMainLayer = unitMainRig->Owner().Layer();
    unitMainRigIsKinematic = unitMainRig->IsKinematic();
    hipsOriginPosition = hips->Owner().LocalPosition();
    hipsOriginRotation = hips->Owner().LocalRotation();

    // Turns the fractions into masses: a bone of 0.2 under a root of 70 weighs 14. A second pass
    // would multiply the results again, so this belongs in creation and not in `Enable`.
    for (const Ref<Rigidbody>& bone : Bones()) bone->SetMass(bone->Mass() * unitMainRig->Mass());
    if (enableOnAwake) Enable();
}

bool Ragdoll::InMotion() const {
    return !hips->IsSleeping();
}

void Ragdoll::Enable() {
    if (isEnabled) return;
    // An unfinished `StandUp` would go on posing the hips and at last switch the animator back on
    // under a limp body.
    StopAllRoutines();
    anim->SetEnabled(false);
    if (navAgent) navAgent->Enable(false);
    unitMainColl->SetEnabled(false);
    // The root has just lost its collider; left dynamic, it could fall through the ground and take
    // the body along.
    unitMainRig->SetIsKinematic(true);
    unitMainRig->Owner().SetLayer(Layers::Named("DeadUnit"));
    SetBonesPhysical(true);
    hips->WakeUp();
    isEnabled = true;
}

void Ragdoll::Disable(bool instantly) {
    if (!isEnabled) return;
    PlaceRootUnderBody();
    if (!instantly && standUpDuration > 0) {
        StartRoutine(StandUp());
    } else {
        RestoreAnimatedMode();
    }
    // Cleared while `StandUp` may still be running, so that `Enable` gets past its guard and can
    // interrupt it. A second `Disable` in that time returns at once.
    isEnabled = false;
}

void Ragdoll::AddForce(Vec3 force) {
    if (!isEnabled) return;
    for (const Ref<Rigidbody>& bone : Bones()) bone->AddForce(force, ForceMode::VelocityChange);
}

void Ragdoll::AddTorque(Vec3 torque) {
    if (!isEnabled) return;
    hips->SetMaxAngularSpeed(glm::length(torque));
    hips->AddAngularVelocity(torque);
}

std::vector<Ref<Rigidbody>> Ragdoll::Bones() const {
    return Owner().GetComponentsInChildren<Rigidbody>();
}

void Ragdoll::SetBonesPhysical(bool physical) {
    for (const Ref<Rigidbody>& bone : Bones()) {
        bone->SetIsKinematic(!physical);
        bone->SetCollisionDetection(physical ? CollisionDetection::Continuous : CollisionDetection::Discrete);
        if (const Ref<Collider> collider = bone->GetComponent<Collider>()) collider->SetEnabled(physical);
    }
}

void Ragdoll::PlaceRootUnderBody() {
    // The ray goes down from the hips and looks only at the "Default" layer. If it finds no ground
    // within its depth, the root goes to the height of the hips. The root's heading is fixed,
    // whichever way the body lies.
    const Pose lying = hips->Owner().WorldPose();
    const std::optional<RaycastHit> ground = Physics::Raycast(lying.position, -WorldUp, GroundSearchDepth,
                                                              LayerMask::Of(Layers::Named("Default")));
    unitMainRig->Owner().SetPositionAndRotation(ground ? ground->point : lying.position,
                                                FromEuler({0, StandUpYaw, 0}));
    // The root took the body along; only the root is meant to move.
    hips->Owner().SetPositionAndRotation(lying.position, lying.rotation);
}

Routine Ragdoll::StandUp() {
    // Read after `PlaceRootUnderBody` has moved the root, so the blend starts from where the body
    // lies relative to its new place.
    const Pose start = hips->Owner().LocalPose();
    hips->SetCollisionDetection(CollisionDetection::Discrete);
    // Physics must not move the hips while the loop sets their pose. The other bones stay limp
    // until `RestoreAnimatedMode`.
    hips->SetIsKinematic(true);

    // With a duration of 1 and a step of 0.25, `t` takes the values 0, 0.25, 0.5 and 0.75. It
    // never reaches 1, so the exact pose is set after the loop.
    for (float counter = 0; counter < standUpDuration; counter += Time::FixedDelta) {
        const float t = counter / standUpDuration;
        hips->Owner().SetLocalPosition(glm::mix(start.position, hipsOriginPosition, t));
        hips->Owner().SetLocalRotation(Nlerp(start.rotation, hipsOriginRotation, t));
        co_await WaitPhysicsStep{};
    }
    hips->Owner().SetLocalPosition(hipsOriginPosition);
    hips->Owner().SetLocalRotation(hipsOriginRotation);
    RestoreAnimatedMode();
}

void Ragdoll::RestoreAnimatedMode() {
    SetBonesPhysical(false);
    unitMainRig->SetIsKinematic(unitMainRigIsKinematic);
    unitMainRig->Owner().SetLayer(unitMainLayer);
    unitMainColl->SetEnabled(true);
    if (navAgent) navAgent->Enable(true);
    anim->SetEnabled(true);
    // Raised last, so that listeners find the collider, the agent and the animator switched on
    // again.
    OnRagdollDisabled.Invoke();
}
