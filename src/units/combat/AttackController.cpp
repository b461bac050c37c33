/*
 * Runs a unit's fight as a loop that, once per physics step, chooses a target, chooses a handler
 * for it and runs that handler. One handler chases; the other turns to the target and starts
 * strikes, whose damage follows when the weapon reports its damage moment. `target` and
 * `operateHandler` carry the state from step to step, and the detection radar can clear the target
 * between them.
 */
#include "units/combat/AttackController.h"

#include "units/ai/AiTriggers.h"
#include "units/body/UnitAnimatorController.h"
#include "units/combat/Hitpoints.h"
#include "units/combat/TargetsRadar.h"
#include "units/combat/Weapon.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

namespace {

/// By how much a rival's squared distance must be smaller before the unit switches to it.
constexpr float TargetSwitchMargin = 0.25f;

}  // namespace

void AttackController::Describe(TypeBuilder<AttackController>& type) {
    type.Field("enableOnAwake", &AttackController::enableOnAwake)
        .Hint("Запустить логику атаки при инициализации");
    type.Field("signRadiusRadar", &AttackController::signRadiusRadar).Hint("Радар обнаружения противников");
    type.Field("attackRadiusRadar", &AttackController::attackRadiusRadar).Hint("Радар атаки");
}

void AttackController::Check(std::vector<std::string>& findings) const {
    if (!signRadiusRadar || !attackRadiusRadar) findings.push_back("both radars must be set");
}

void AttackController::OnCreate() {
    weapon = GetComponent<Weapon>();
    navAgent = GetComponent<NavAgent>();
    unitAnimatorController = GetComponentInChildren<UnitAnimatorController>();
    weapon->OnDamageMoment.Add(this, &AttackController::ApplyDamage);
    signRadiusRadar->OnTargetExit.Add(this, &AttackController::OnTargetLost);
    if (enableOnAwake) Enable();
}

void AttackController::Enable() {
    // Must be read while the radar is not widened. With a range of 2, enabling in the middle of an
    // attack would take 2.1 as the base and widen that to 2.2; `Disable` puts the plain range back
    // first.
    defaultAttackRange = attackRadiusRadar->Radius();
    StartRoutine(AttackLoop());
}

void AttackController::Disable() {
    StopAttack();
    StopAllRoutines();
}

void AttackController::StopAttack() {
    weapon->StopAttack();
    SetAttackJitter(false);
    target = nullptr;
    operateHandler = nullptr;
}

Routine AttackController::AttackLoop() {
    // The radars may just have been resized; their lists need time to follow.
    co_await WaitPhysicsStep{};
    co_await WaitPhysicsStep{};
    while (true) {
        UpdateTarget();
        UpdateHandler();
        Operate();
        co_await WaitPhysicsStep{};
    }
}

void AttackController::UpdateTarget() {
    const auto squaredDistanceTo = [this](const Ref<GameObject>& object) {
        return SquaredLength(object->Position() - Owner().Position());
    };
    const Ref<GameObject> previous = target;
    const Ref<GameObject> nearest = signRadiusRadar->GetNearestTarget();
    // Without the margin, two enemies at about the same distance would make the unit waver. A
    // target at distance 3 (squared 9) is kept against a rival at 2.97 (about 8.82) but given up
    // for one at 2.9 (8.41).
    if (!previous || !nearest ||
        squaredDistanceTo(previous) - squaredDistanceTo(nearest) > TargetSwitchMargin) {
        target = nearest;
    }
    if (target != previous) {
        // Breaks off a strike meant for the old target before listeners hear of the change.
        weapon->StopAttack();
        OnTargetChange.Invoke();
    }
    if (!target && !weapon->IsBusy()) OnHaveNoTargets.Invoke();
}

void AttackController::UpdateHandler() {
    // A strike in progress keeps its handler; changing it would trigger `Run` or `Idle` over the
    // attack animation.
    if (weapon->IsBusy()) return;
    // Stays as it is when the target is in neither radar's list.
    Handler wanted = operateHandler;
    if (!target) {
        wanted = nullptr;
    } else if (attackRadiusRadar->HasTarget(target)) {
        wanted = &AttackController::AttackHandler;
    } else if (signRadiusRadar->HasTarget(target)) {
        wanted = &AttackController::FollowHandler;
    }
    // Without this return the animation would be triggered again on every step.
    if (wanted == operateHandler) return;

    SetAttackJitter(wanted == &AttackController::AttackHandler);
    operateHandler = wanted;
    if (wanted == &AttackController::FollowHandler) {
        unitAnimatorController->Run();
    } else {
        unitAnimatorController->Idle();
    }
}

void AttackController::Operate() {
    // g++ 12 mistakes a call through a member pointer inside a coroutine for one on a null object.
    if (operateHandler) (this->*operateHandler)();
}

void AttackController::FollowHandler() {
    navAgent->MoveToTarget(target);
}

void AttackController::AttackHandler() {
    if (!target) return;
    const Vec3 direction = Flattened(target->Position() - Owner().Position());
    // The unit goes on turning in the middle of a strike; the checks below only hold back the
    // start of a new one.
    navAgent->TurnInDirection(direction);
    if (weapon->IsBusy() || Angle(direction, Owner().Forward()) > ATTACK_ANGLE) return;
    // The bite comes before the question of readiness, so it needs a weapon that is not busy but
    // not one that is `Ready`. It leaves `lastAttackedTarget` alone.
    if (TryBite() || weapon->State() != Weapon::WeaponState::Ready) return;
    weapon->TryAttack(target);
    lastAttackedTarget = target;
}

bool AttackController::TryBite() {
    if (target->Tag() != "Guard") return false;
    const Ref<Hitpoints> hitpoints = target->GetComponent<Hitpoints>();
    // Exactly 1 is required: a guard with 0.5 or 2 points gets an ordinary attack. The bite deals
    // its damage directly, without waiting for the weapon's damage moment.
    if (!hitpoints || hitpoints->HP() != 1) return false;
    hitpoints->TakeDamage(weapon->damage, Owner());
    GetComponent<AiTriggers>()->InvokeTrigger(AiTriggerType::Bite);
    return true;
}

void AttackController::ApplyDamage(Vec3 point) {
    // The target may have been lost since the strike began; the blow then hurts nobody.
    if (!target) return;
    const std::vector<Ref<GameObject>> hits =
        weapon->FindTargets(point, attackRadiusRadar->GetTargetsLayerMask());
    for (const Ref<GameObject>& hit : hits) {
        const Ref<Hitpoints> hitpoints = hit ? hit->GetComponent<Hitpoints>() : nullptr;
        // Hurting one hit runs its listeners, which may destroy or kill another one in the list.
        // Such entries are passed over.
        if (!hitpoints || hitpoints->IsDead()) continue;
        hitpoints->TakeDamage(weapon->damage, Owner());
        // The dead were skipped above, so striking a body again does not count as another kill.
        if (hit->Tag() != "Destructable" && hitpoints->IsDead()) OnKillTarget.Invoke();
    }
    if (!hits.empty()) OnDealDamage.Invoke(hits);
}

void AttackController::SetAttackJitter(bool condition) {
    attackRadiusRadar->SetRadius(defaultAttackRange + (condition ? ATTACK_RANGE_JITTER : 0));
}

void AttackController::OnTargetLost(Ref<GameObject> object) {
    // With no previous target, the next `UpdateTarget` takes the nearest enemy without asking for
    // the margin.
    if (object == target) target = nullptr;
}
