/*
 * Starts the bite animation and its effects together, then holds the state for the set duration.
 * Leaving sooner stops the routine, so no exit is raised.
 */
#include "units/ai/states/AiStateBite.h"

#include "units/body/UnitAnimatorController.h"

using namespace engine;

void AiStateBite::Describe(TypeBuilder<AiStateBite>& type) {
    type.Base<AiState>();
    type.Field("duration", &AiStateBite::duration).Min(0);
    type.Field("OnBiteFX", &AiStateBite::OnBiteFX);
}

void AiStateBite::OnStateEnter(Ref<AiState> /*previousState*/) {
    StartRoutine(Bite());
}

Routine AiStateBite::Bite() {
    unitAnimatorController->Bite();
    OnBiteFX.Invoke();
    co_await WaitSeconds{duration};
    RaiseExit();
}
