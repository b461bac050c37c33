/*
 * Sets the entry radar's reach for this state and starts the idle animation. It runs no routine
 * and raises no exit itself.
 */
#include "units/ai/states/AiStateIdle.h"

#include "units/body/UnitAnimatorController.h"
#include "units/combat/TargetsRadar.h"

using namespace engine;

void AiStateIdle::Describe(TypeBuilder<AiStateIdle>& type) {
    type.Base<AiState>();
    type.Field("signRadius", &AiStateIdle::signRadius).Min(0).Hint("Радиус обнаружения противников");
}

void AiStateIdle::OnStateEnter(Ref<AiState> /*previousState*/) {
    radiusRadarEnter->SetRadius(signRadius);
    unitAnimatorController->Idle();
}
