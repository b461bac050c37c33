/*
 * Plays idle, waits a random time from delayRange and makes one turn, all in a single routine. The
 * routine then ends without raising an exit, and leaving the state earlier stops it.
 */
#include "units/ai/states/AiStateIdleZombie.h"

#include "engine/core/Random.h"
#include "units/body/UnitAnimatorController.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

void AiStateIdleZombie::Describe(TypeBuilder<AiStateIdleZombie>& type) {
    type.Base<AiState>();
    type.Field("delayRange", &AiStateIdleZombie::delayRange);
}

void AiStateIdleZombie::OnStateEnter(Ref<AiState> /*previousState*/) {
    StartRoutine(Loiter());
}

Routine AiStateIdleZombie::Loiter() {
    unitAnimatorController->Idle();
    co_await WaitSeconds{Random::Range(delayRange.x, delayRange.y)};
    navAgent->TurnToDirectionAsync(Flattened(Random::OnUnitSphere()));
    co_await WaitForAgent();
}
