/*
 * Picks one target on entry and keeps to it, even if another body comes closer later.
 */
#include "units/ai/states/AiStateChase.h"

#include "units/body/UnitAnimatorController.h"
#include "units/combat/TargetsRadar.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

void AiStateChase::Describe(TypeBuilder<AiStateChase>& type) {
    type.Base<AiState>();
    type.Field("chaseRadius", &AiStateChase::chaseRadius)
        .Min(0)
        .Hint("Радиус в котором будет преследоваться цель");
}

void AiStateChase::OnStateEnter(Ref<AiState> /*previousState*/) {
    radiusRadarEnter->SetRadius(chaseRadius);
    target = radiusRadarEnter->GetNearestTarget();
    // Run must precede the routine: without a target, Chase raises the exit inside StartRoutine,
    // and a later Run could override the next state's animation.
    unitAnimatorController->Run();
    StartRoutine(Chase());
}

void AiStateChase::OnStateExit(Ref<AiState> /*newState*/) {
    StopAllRoutines();
    navAgent->Stop();
}

Routine AiStateChase::Chase() {
    while (target) {
        // Reissued each frame because the target may move.
        navAgent->MoveToTarget(target);
        co_await NextFrame{};
    }
    RaiseExit();
}
