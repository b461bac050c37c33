/*
 * Connects the attack controller to the state's lifetime: entry subscribes and enables it, exit
 * undoes both, and its report of having no targets becomes the state's exit trigger.
 */
#include "units/ai/states/AiStateAttack.h"

#include "units/combat/AttackController.h"
#include "units/combat/TargetsRadar.h"

using namespace engine;

void AiStateAttack::Describe(TypeBuilder<AiStateAttack>& type) {
    type.Base<AiState>();
    type.Field("signRadius", &AiStateAttack::signRadius).Min(0).Hint("Дистанция преследования противников");
    type.Field("attackDistance", &AiStateAttack::attackDistance).Min(0).Hint("Дальность атаки");
    type.Field("OnAgroFx", &AiStateAttack::OnAgroFx);
}

void AiStateAttack::Check(std::vector<std::string>& findings) const {
    CheckRadars(findings, true);
    if (!GetComponent<AttackController>())
        findings.push_back("there is no AttackController beside the state");
}

void AiStateAttack::Init() {
    attackController = GetComponent<AttackController>();
}

void AiStateAttack::OnStateEnter(Ref<AiState> /*previousState*/) {
    // With the default radii the entry radar reaches 1 and the exit radar 4, so a target between
    // the two does not flip the unit in and out of attack.
    radiusRadarEnter->SetRadius(attackDistance);
    radiusRadarExit->SetRadius(signRadius);
    attackController->OnHaveNoTargets.Add(this, &AiStateAttack::RaiseExit);
    attackController->Enable();
    OnAgroFx.Invoke();
}

void AiStateAttack::OnStateExit(Ref<AiState> /*newState*/) {
    // Unsubscribing first keeps anything Disable may report from raising another exit trigger.
    attackController->OnHaveNoTargets.Remove(this, &AiStateAttack::RaiseExit);
    attackController->Disable();
}
