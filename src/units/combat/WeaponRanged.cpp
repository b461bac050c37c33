/*
 * Puts a bullet's flight between the attack moment and the damage moment. The states and waits are
 * those of Weapon, but OnCreate subscribes FireMoment in place of DamageMoment, and OnDamageMoment
 * is raised from the bullet's own event.
 */
#include "units/combat/WeaponRanged.h"

#include "engine/scene/Template.h"
#include "units/body/UnitAnimatorController.h"
#include "units/combat/Bullet.h"

using namespace engine;

namespace {

constexpr float HitRadius = 1;

}  // namespace

void WeaponRanged::Describe(TypeBuilder<WeaponRanged>& type) {
    type.Base<Weapon>();
    type.Field("firePoint", &WeaponRanged::firePoint).Hint("Точка, в которой появляется пуля");
    type.Field("bulletPrefab", &WeaponRanged::bulletPrefab);
}

void WeaponRanged::Check(std::vector<std::string>& findings) const {
    if (!firePoint || !bulletPrefab) findings.push_back("firePoint and bulletPrefab must be set");
}

void WeaponRanged::OnCreate() {
    unitAnimatorController = GetComponentInChildren<UnitAnimatorController>();
    unitAnimatorController->OnAttackMoment.Add(this, &WeaponRanged::FireMoment);
}

std::vector<Ref<GameObject>> WeaponRanged::FindTargets(Vec3 point, LayerMask mask) const {
    return FirstObjectNear(point, HitRadius, mask);
}

void WeaponRanged::FireMoment() {
    // With the target gone no bullet appears and the state stays WaitingAttackMoment, so
    // StopAttack still works until the clip's time ends.
    if (State() != WeaponState::WaitingAttackMoment || !target) return;
    ChangeWeaponState(WeaponState::WaitingFireEnd);
    Bullet& bullet =
        *bulletPrefab->Instantiate(firePoint->Position(), firePoint->Rotation())->GetComponent<Bullet>();
    bullet.OnTrigger.Add(this, &WeaponRanged::OnBulletTrigger);
    bullet.Fire(*target);
}

void WeaponRanged::OnBulletTrigger(Bullet& bullet) {
    // Unsubscribed before the report, so one bullet gives at most one damage moment.
    bullet.OnTrigger.Remove(this, &WeaponRanged::OnBulletTrigger);
    OnDamageMoment.Invoke(bullet.Owner().Position());
}
