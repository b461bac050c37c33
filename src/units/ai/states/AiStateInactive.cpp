/*
 * Idles for a fixed time and then reports that it is done. The animation starts before the
 * routine, so it is already playing during the wait.
 */
#include "units/ai/states/AiStateInactive.h"

#include "units/body/UnitAnimatorController.h"

using namespace engine;

void AiStateInactive::Describe(TypeBuilder<AiStateInactive>& type) {
    type.Base<AiState>();
    type.Field("inactiveDuration", &AiStateInactive::inactiveDuration).Min(0);
}

void AiStateInactive::OnStateEnter(Ref<AiState> /*previousState*/) {
    unitAnimatorController->Idle();
    StartRoutine(Pause());
}

Routine AiStateInactive::Pause() {
    co_await WaitSeconds{inactiveDuration};
    RaiseExit();
}
