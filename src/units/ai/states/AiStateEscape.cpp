/*
 * Runs the dashes one after another in a single routine, waiting for the agent between them, and
 * raises the exit after the last.
 */
#include "units/ai/states/AiStateEscape.h"

#include "engine/core/Random.h"
#include "units/body/UnitAnimatorController.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

void AiStateEscape::Describe(TypeBuilder<AiStateEscape>& type) {
    type.Base<AiState>();
    type.Field("escapeRadius", &AiStateEscape::escapeRadius).Min(0);
    type.Field("runCounts", &AiStateEscape::runCounts).Min(0);
    type.Field("OnEscapeStartFx", &AiStateEscape::OnEscapeStartFx);
}

void AiStateEscape::OnStateEnter(Ref<AiState> /*previousState*/) {
    StartRoutine(Escape());
}

Routine AiStateEscape::Escape() {
    OnEscapeStartFx.Invoke();
    unitAnimatorController->Run();
    // The count is a fraction, so it rounds up: a draw of 4.3 passes at 4.3, 3.3, 2.3, 1.3 and
    // 0.3, giving five dashes.
    for (float runCount = Random::Range(runCounts.x, runCounts.y); runCount > 0; --runCount) {
        navAgent->MoveToPositionAsync(PickPoint());
        co_await WaitForAgent();
    }
    RaiseExit();
}

Vec3 AiStateEscape::PickPoint() {
    const Vec3 position = Owner().Position();
    Vec3 candidate = position;
    for (int attempt = 0; attempt < moveAttempts; ++attempt) {
        const Vec3 direction = Normalized(Flattened(Random::OnUnitSphere()));
        candidate = position + direction * Random::Range(escapeRadius.x, escapeRadius.y);
        if (navAgent->CanMoveTo(candidate, 0)) break;
    }
    // If all attempts fail, the last rejected candidate is returned, and the dash towards it still
    // counts.
    return candidate;
}
