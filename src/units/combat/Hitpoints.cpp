/*
 * Changes a clamped value and announces each hit or healing. The configured action lists are
 * attached to the same events that other code listens to.
 */
#include "units/combat/Hitpoints.h"

using namespace engine;

void Hitpoints::Describe(TypeBuilder<Hitpoints>& type) {
    type.Field("hp", &Hitpoints::hp).Min(0).Hint("Начальное значение хп");
    type.Field("OnDamageFx", &Hitpoints::OnDamageFx);
    type.Field("OnHealFx", &Hitpoints::OnHealFx);
    type.Field("OnDieFx", &Hitpoints::OnDieFx);
}

void Hitpoints::OnCreate() {
    // `SetHP` clamps to this maximum; while it is still 0, any change would end at 0, which means
    // dead.
    maxHp = hp;
    OnTakeDamage.Add(this, [this] { OnDamageFx.Invoke(); });
    OnTakeHeal.Add(this, [this] { OnHealFx.Invoke(); });
    OnDie.Add(this, [this] { OnDieFx.Invoke(); });
}

void Hitpoints::TakeDamage(float damage, Ref<GameObject> attacker) {
    if (IsDead()) return;
    SetHP(hp - damage);
    if (attacker) lastAttacker = attacker;
    // Judged before the notice: a listener may land the killing hit itself, and death is announced once.
    const bool killed = IsDead();
    OnTakeDamage.Invoke();
    // Asked again because a listener may have raised the points through `SetHP`, which calls off
    // the death.
    if (killed && IsDead()) OnDie.Invoke();
}

void Hitpoints::TakeHeal(float heal) {
    if (IsDead()) return;
    SetHP(hp + heal);
    OnTakeHeal.Invoke();
}
