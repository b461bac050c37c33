#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}
class NavAgent;

/// How the rest of a unit drives the animator beside it. Of the eight state calls the last one wins.
class UnitAnimatorController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UnitAnimatorController>& type);

    void Idle() { Trigger(idleId); }
    void Walk() { Trigger(walkId); }
    void Run() { Trigger(runId); }
    void Attack() { Trigger(attackId); }
    void Die() { Trigger(dieId); }
    void StandUp() { Trigger(standUpId); }
    void Eat() { Trigger(eatId); }
    void Bite() { Trigger(biteId); }

    /// Raised by the animation events "AttackMoment", "AttackEnd" and "DieEnd".
    engine::Event<> OnAttackMoment;
    engine::Event<> OnAttackEnd;
    engine::Event<> OnDieEnd;

    void Check(std::vector<std::string>& findings) const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Trigger(int id);
    void ResetTriggers();

    void AttackMoment() { OnAttackMoment.Invoke(); }
    void AttackEnd() { OnAttackEnd.Invoke(); }
    void DieEnd() { OnDieEnd.Invoke(); }

    float runSpeedMinRatio = 0.1f;

    engine::Ref<engine::Animator> anim;
    engine::Ref<NavAgent> navAgent;
    int moveSpeedId = 0;
    int idleId = 0;
    int walkId = 0;
    int runId = 0;
    int attackId = 0;
    int dieId = 0;
    int standUpId = 0;
    int eatId = 0;
    int biteId = 0;
};
