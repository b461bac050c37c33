/*
 * Translates state calls into animator triggers and passes the unit's relative speed to the
 * animator on every frame. Creation looks up the parameter ids by name, and everything later works
 * with those ids. In the other direction, animation events reach the registered methods by name
 * and are passed on as events of this component.
 */
#include "units/body/UnitAnimatorController.h"

#include "engine/animation/Animator.h"
#include "units/navigation/NavAgent.h"

void UnitAnimatorController::Describe(engine::TypeBuilder<UnitAnimatorController>& type) {
    type.ExecutionOrder(-200);
    type.Requires<engine::Animator>();
    type.Field("runSpeedMinRatio", &UnitAnimatorController::runSpeedMinRatio)
        .Hint(
            "Минимальное относительное значение скорости анимации бега (cлишком медленная анимация выглядит "
            "плохо)");
    type.Method("AttackMoment", &UnitAnimatorController::AttackMoment);
    type.Method("AttackEnd", &UnitAnimatorController::AttackEnd);
    type.Method("DieEnd", &UnitAnimatorController::DieEnd);
}

void UnitAnimatorController::Check(std::vector<std::string>& findings) const {
    if (!GetComponentInParent<NavAgent>())
        findings.push_back("there is no NavAgent on this object or above it");
    const engine::Ref<engine::Animator> animator = GetComponent<engine::Animator>();
    if (!animator) return;
    for (const char* name : {"MoveSpeed", "Idle", "Walk", "Run", "Attack", "Die", "StandUp", "Eat", "Bite"}) {
        if (animator->ParameterId(name) != engine::NoAnimatorId) continue;
        findings.push_back(fmt::format("the animator lacks the parameter \"{}\"", name));
    }
}

void UnitAnimatorController::OnCreate() {
    anim = GetComponent<engine::Animator>();
    navAgent = GetComponentInParent<NavAgent>();

    moveSpeedId = anim->ParameterId("MoveSpeed");
    idleId = anim->ParameterId("Idle");
    walkId = anim->ParameterId("Walk");
    runId = anim->ParameterId("Run");
    attackId = anim->ParameterId("Attack");
    dieId = anim->ParameterId("Die");
    standUpId = anim->ParameterId("StandUp");
    eatId = anim->ParameterId("Eat");
    biteId = anim->ParameterId("Bite");
}

void UnitAnimatorController::OnFrame() {
    // With the default minimum of 0.1, a relative velocity of 0.03 is sent as 0.1 and one of 1.4
    // as 1. A standing unit sends the minimum too, not 0.
    anim->SetFloat(moveSpeedId, engine::Clamp(navAgent->RelativeVelocity(), runSpeedMinRatio, 1.0f));
}

// Clears before it sets, so that a request the animator has not yet used cannot fire after the
// newer one.
void UnitAnimatorController::Trigger(int id) {
    ResetTriggers();
    anim->SetTrigger(id);
}

void UnitAnimatorController::ResetTriggers() {
    // The id of a new state call must be added here too, or its pending trigger would outlive the
    // next call.
    for (const int id : {idleId, walkId, runId, attackId, dieId, standUpId, eatId, biteId}) {
        anim->ResetTrigger(id);
    }
}
