#pragma once

#include "engine/scene/Component.h"

class NavAgent;
class TargetsRadar;
class UnitAnimatorController;
class Weapon;

/// A unit's fighting. While switched on, it picks the nearest enemy of the detection radar once per physics
/// step, runs to it, and faces and strikes it once it is inside the attack radar.
class AttackController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AttackController>& type);

    void Check(std::vector<std::string>& findings) const override;

    engine::Event<> OnTargetChange;
    /// After a damage moment that found something, even if nothing was hurt.
    engine::Event<const std::vector<engine::Ref<engine::GameObject>>&> OnDealDamage;
    /// Props do not count.
    engine::Event<> OnKillTarget;
    /// On every step without a target while the weapon is free.
    engine::Event<> OnHaveNoTargets;

    engine::Ref<engine::GameObject> Target() const { return target; }
    /// The target of the last weapon attack that was started.
    engine::Ref<engine::GameObject> LastAttackedTarget() const { return lastAttackedTarget; }

    /// Takes the attack radar's present radius as the range. Call `Disable` before enabling again.
    void Enable();
    void Disable();
    /// Interrupts a wind-up and forgets the target; the loop, if it runs, picks one again.
    void StopAttack();

protected:
    void OnCreate() override;

    /// Hurts whatever the weapon finds at the point, which need not be the target.
    virtual void ApplyDamage(engine::Vec3 point);

private:
    using Handler = void (AttackController::*)();

    /// Widens the range while attacking, so that a target on its edge does not flicker in and out.
    static constexpr float ATTACK_RANGE_JITTER = 0.1f;
    /// Degrees by which the unit may face past its target when a strike starts.
    static constexpr float ATTACK_ANGLE = 1.0f;

    engine::Routine AttackLoop();
    void UpdateTarget();
    void UpdateHandler();
    void Operate();
    void FollowHandler();
    void AttackHandler();
    /// Finishes a guard who is down to his last hit point.
    bool TryBite();
    void SetAttackJitter(bool condition);
    void OnTargetLost(engine::Ref<engine::GameObject> object);

    bool enableOnAwake = false;
    engine::Ref<TargetsRadar> signRadiusRadar;
    engine::Ref<TargetsRadar> attackRadiusRadar;

    engine::Ref<Weapon> weapon;
    engine::Ref<NavAgent> navAgent;
    engine::Ref<UnitAnimatorController> unitAnimatorController;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> lastAttackedTarget;
    Handler operateHandler = nullptr;
    float defaultAttackRange = 0;
};
