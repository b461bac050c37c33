#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// The hit points of a unit or prop, kept between 0 and the value it was created with. Dead means exactly 0,
/// and the dead are neither hurt nor healed.
class Hitpoints final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Hitpoints>& type);

    engine::Event<> OnTakeDamage;
    engine::Event<> OnTakeHeal;
    /// Follows the `OnTakeDamage` of the killing hit.
    engine::Event<> OnDie;

    float maxHp = 0;

    float HP() const { return hp; }
    /// Raises nothing, not even at 0.
    void SetHP(float value) { hp = engine::Clamp(value, 0.f, maxHp); }
    bool IsDead() const { return hp == 0; }
    /// The last attacker that a hit named.
    engine::Ref<engine::GameObject> LastAttacker() const { return lastAttacker; }

    void TakeDamage(float damage, engine::Ref<engine::GameObject> attacker);
    void TakeHeal(float heal);

private:
    void OnCreate() override;

    float hp = 10;
    engine::ActionList OnDamageFx;
    engine::ActionList OnHealFx;
    engine::ActionList OnDieFx;

    engine::Ref<engine::GameObject> lastAttacker;
};
