/*
 * Plays a timed sequence on the dead unit and then swaps it for a new one. With the default
 * durations the replacement comes 2.5 + 2 + 0.1 = 4.6 seconds after entry. No exit trigger is
 * raised, because the unit itself is destroyed at the end.
 */
#include "units/ai/states/AiStateMutation.h"

#include "engine/scene/Template.h"
#include "units/body/UnitAnimatorController.h"

using namespace engine;

namespace {

constexpr float PauseBeforeReplacement = 0.1f;

}  // namespace

void AiStateMutation::Describe(TypeBuilder<AiStateMutation>& type) {
    type.Base<AiState>();
    type.Field("mutationDuration", &AiStateMutation::mutationDuration).Min(0);
    type.Field("standUpDuration", &AiStateMutation::standUpDuration).Min(0);
    type.Field("unitPrefab", &AiStateMutation::unitPrefab);
    type.Field("OnDieFX", &AiStateMutation::OnDieFX);
    type.Field("OnStandUpFX", &AiStateMutation::OnStandUpFX);
    type.Field("OnMutationFX", &AiStateMutation::OnMutationFX);
}

void AiStateMutation::Check(std::vector<std::string>& findings) const {
    if (!unitPrefab) findings.push_back("unitPrefab is not set");
}

void AiStateMutation::OnStateEnter(Ref<AiState> /*previousState*/) {
    FallDead();
    StartRoutine(Mutate());
}

Routine AiStateMutation::Mutate() {
    OnDieFX.Invoke();
    co_await WaitSeconds{mutationDuration};
    OnStandUpFX.Invoke();
    unitAnimatorController->StandUp();
    co_await WaitSeconds{standUpDuration};
    OnMutationFX.Invoke();
    co_await WaitSeconds{PauseBeforeReplacement};

    // Deactivating stops this routine, but only at its next wait.
    Owner().SetActive(false);
    // The old unit is already inactive here, so the two are not active together, yet it still
    // exists to supply the position and rotation. No wait may be added before Destroy, or the
    // routine would stop there.
    unitPrefab->Instantiate(Owner().Position(), Owner().Rotation());
    Owner().Destroy();
}
