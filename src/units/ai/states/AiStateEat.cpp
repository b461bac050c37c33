/*
 * Runs the meal as two routines side by side: Eat handles the timing, the victim and the exit
 * trigger, while Tilt only leans the model. Both end when the state is left.
 */
#include "units/ai/states/AiStateEat.h"

#include "units/body/UnitAnimatorController.h"
#include "units/body/UnitCenter.h"
#include "units/combat/AttackController.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

namespace {

constexpr float PauseBeforeEating = 1;
constexpr float TiltDegrees = -30;

}  // namespace

void AiStateEat::Describe(TypeBuilder<AiStateEat>& type) {
    type.Base<AiState>();
    type.Field("duration", &AiStateEat::duration).Min(0);
    type.Field("animationFixDuration", &AiStateEat::animationFixDuration).Min(0);
    type.Field("OnEatFX", &AiStateEat::OnEatFX);
}

void AiStateEat::Check(std::vector<std::string>& findings) const {
    if (!GetComponent<AttackController>())
        findings.push_back("there is no AttackController beside the state");
}

void AiStateEat::OnStateEnter(Ref<AiState> /*previousState*/) {
    StartRoutine(Eat());
}

void AiStateEat::OnStateExit(Ref<AiState> /*newState*/) {
    // The routines stop first, then the model is set upright, since the exit may cut Tilt off
    // halfway.
    StopAllRoutines();
    unitAnimatorController->Owner().SetLocalRotation(NoRotation);
}

Routine AiStateEat::Eat() {
    co_await WaitSeconds{PauseBeforeEating};
    const Ref<GameObject> victim = GetComponent<AttackController>()->LastAttackedTarget();
    OnEatFX.Invoke();
    // The victim may be gone after the pause; the unit then eats without turning.
    if (victim) {
        const Ref<UnitCenter> center = victim->GetComponentInChildren<UnitCenter>();
        navAgent->TurnToObjectAsync(center ? center->Owner() : *victim);
    }
    // Not awaited, so the tilt does not delay the exit. By default it needs 1 + 1 + 0.5 = 2.5
    // seconds, while the exit comes after 2.2.
    StartRoutine(Tilt());
    unitAnimatorController->Eat();
    co_await WaitSeconds{duration};
    RaiseExit();
}

Routine AiStateEat::Tilt() {
    const Quat tilted = FromEuler({TiltDegrees, 0, 0});
    co_await BlendModel(NoRotation, tilted, 1);
    co_await WaitSeconds{animationFixDuration};
    co_await BlendModel(tilted, NoRotation, 2);
}

// The rate is the inverse of the blend time in seconds: 1 takes about one second, 2 about half.
Routine AiStateEat::BlendModel(Quat from, Quat to, float rate) {
    for (float counter = 0; counter < 1;) {
        counter += rate * Time::Delta();
        unitAnimatorController->Owner().SetLocalRotation(Nlerp(from, to, counter));
        co_await NextFrame{};
    }
}
