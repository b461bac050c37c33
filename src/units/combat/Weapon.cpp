/*
 * Runs an attack as a chain of states driven by two sources. The coroutine supplies the timing:
 * WaitingAttackMoment for attackDuration, Idle for attackDelay, then Ready, so with 1 and 1 a new
 * attack is possible after 2 seconds. The animator's OnAttackMoment falls inside the first wait
 * and moves the state on to WaitingFireEnd; if it does not come, the coroutine goes on to Idle
 * without a damage moment.
 */
#include "units/combat/Weapon.h"

#include "engine/physics/Physics.h"
#include "units/body/UnitAnimatorController.h"

using namespace engine;

namespace {

constexpr float HitRadius = 0.1f;

}  // namespace

void Weapon::Describe(TypeBuilder<Weapon>& type) {
    type.Field("attackDuration", &Weapon::attackDuration).Min(0).Hint("Длительность анимации атаки");
    type.Field("attackDelay", &Weapon::attackDelay).Min(0).Hint("Задержка между атаками");
    type.Field("damage", &Weapon::damage).Hint("Урон");
    type.Field("OnAttackStartFx", &Weapon::OnAttackStartFx).Hint("Начало анимации атаки");
    type.Field("OnDamageMomentFx", &Weapon::OnDamageMomentFx).Hint("Момент нанесения урона");
    type.Field("OnFireEndFx", &Weapon::OnFireEndFx).Hint("Окончание анимации атаки");
    type.Field("OnAttackEndFx", &Weapon::OnAttackEndFx).Hint("Окончание интервала атаки");
}

void Weapon::OnCreate() {
    unitAnimatorController = GetComponentInChildren<UnitAnimatorController>();
    unitAnimatorController->OnAttackMoment.Add(this, &Weapon::DamageMoment);
}

void Weapon::TryAttack(Ref<GameObject> newTarget) {
    if (state != WeaponState::Ready) return;
    target = newTarget;
    StartRoutine(AttackCoroutine());
    unitAnimatorController->Attack();
}

void Weapon::StopAttack() {
    if (state != WeaponState::WaitingAttackMoment) return;
    // Without this the waiting coroutine would wake later and push the weapon, by then Ready or in
    // a new attack, into Idle.
    StopAllRoutines();
    unitAnimatorController->Idle();
    ChangeWeaponState(WeaponState::Ready);
    OnAttackEnd.Invoke();
}

Routine Weapon::AttackCoroutine() {
    ChangeWeaponState(WeaponState::WaitingAttackMoment);
    OnAttackStart.Invoke();
    OnAttackStartFx.Invoke();
    co_await WaitSeconds{attackDuration};

    ChangeWeaponState(WeaponState::Idle);
    OnFireEnd.Invoke();
    OnFireEndFx.Invoke();
    co_await WaitSeconds{attackDelay};

    ChangeWeaponState(WeaponState::Ready);
    OnAttackEnd.Invoke();
    OnAttackEndFx.Invoke();
}

void Weapon::DamageMoment() {
    // Lets one moment through per attack, and none that comes after StopAttack.
    if (state != WeaponState::WaitingAttackMoment) return;
    // Comes before the target check, so an attack whose target is gone still leaves the wind-up
    // and can no longer be stopped.
    ChangeWeaponState(WeaponState::WaitingFireEnd);
    if (!target) return;
    OnDamageMoment.Invoke(target->Position());
    OnDamageMomentFx.Invoke();
}

void Weapon::ChangeWeaponState(WeaponState changedState) {
    if (state == changedState) return;
    state = changedState;
    OnStateChanged.Invoke(state);
}

std::vector<Ref<GameObject>> Weapon::FindTargets(Vec3 point, LayerMask mask) const {
    return FirstObjectNear(point, HitRadius, mask);
}

std::vector<Ref<GameObject>> Weapon::FirstObjectNear(Vec3 point, float radius, LayerMask mask) {
    const std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(point, radius, mask);
    if (colliders.empty()) return {};
    return {colliders.front()->Owner()};
}
