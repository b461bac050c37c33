#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class UnitAnimatorController;

/// Plays and times a melee attack. It neither chooses targets nor deals damage: at the attack clip's
/// `AttackMoment` it reports the point at which its user applies the damage.
class Weapon : public engine::Component {
public:
    enum class WeaponState { Ready, WaitingAttackMoment, WaitingFireEnd, Idle };

    static void Describe(engine::TypeBuilder<Weapon>& type);

    float damage = 1;

    engine::Event<WeaponState> OnStateChanged;
    engine::Event<> OnAttackStart;
    engine::Event<engine::Vec3> OnDamageMoment;
    /// The attack clip's time is over.
    engine::Event<> OnFireEnd;
    /// The weapon is ready again.
    engine::Event<> OnAttackEnd;

    WeaponState State() const { return state; }
    /// The attack clip is playing.
    bool IsBusy() const {
        return state == WeaponState::WaitingAttackMoment || state == WeaponState::WaitingFireEnd;
    }

    /// Ignored unless the weapon is ready.
    void TryAttack(engine::Ref<engine::GameObject> newTarget);
    /// Interrupts an attack only while it winds up.
    void StopAttack();

    /// What a hit at `point` strikes: one object at most.
    virtual std::vector<engine::Ref<engine::GameObject>> FindTargets(engine::Vec3 point,
                                                                     engine::LayerMask mask) const;

protected:
    void OnCreate() override;

    virtual engine::Routine AttackCoroutine();
    virtual void DamageMoment();
    void ChangeWeaponState(WeaponState changedState);

    static std::vector<engine::Ref<engine::GameObject>> FirstObjectNear(engine::Vec3 point, float radius,
                                                                        engine::LayerMask mask);

    engine::Ref<engine::GameObject> target;
    engine::Ref<UnitAnimatorController> unitAnimatorController;

private:
    float attackDuration = 1;
    float attackDelay = 1;
    engine::ActionList OnAttackStartFx;
    engine::ActionList OnDamageMomentFx;
    engine::ActionList OnFireEndFx;
    engine::ActionList OnAttackEndFx;

    WeaponState state = WeaponState::Ready;
};
