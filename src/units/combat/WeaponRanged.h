#pragma once

#include "units/combat/Weapon.h"

namespace engine {
class Template;
}

class Bullet;

/// Fires a `Bullet` at the attack clip's `AttackMoment`. The damage moment comes where the flight ends, which
/// may be after the attack is over.
class WeaponRanged final : public Weapon {
public:
    static void Describe(engine::TypeBuilder<WeaponRanged>& type);

    void Check(std::vector<std::string>& findings) const override;

    std::vector<engine::Ref<engine::GameObject>> FindTargets(engine::Vec3 point,
                                                             engine::LayerMask mask) const override;

private:
    void OnCreate() override;

    void FireMoment();
    void OnBulletTrigger(Bullet& bullet);

    engine::Ref<engine::GameObject> firePoint;
    engine::Ref<engine::Template> bulletPrefab;
};
