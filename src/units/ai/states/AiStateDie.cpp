/*
 * Applies the shared death handling first, then invokes the designers' effects; no exit is raised.
 */
#include "units/ai/states/AiStateDie.h"

using namespace engine;

void AiStateDie::Describe(TypeBuilder<AiStateDie>& type) {
    type.Base<AiState>();
    type.Field("OnDieFx", &AiStateDie::OnDieFx);
}

void AiStateDie::OnStateEnter(Ref<AiState> /*previousState*/) {
    FallDead();
    OnDieFx.Invoke();
}
