/*
 * The pause is a routine that entry starts and exit stops, so leaving early cancels its pending
 * exit trigger.
 */
#pragma once

#include "units/ai/AiState.h"

/// A short pause.
class AiStateInactive final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateInactive>& type);

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> /*newState*/) override { StopAllRoutines(); }

private:
    engine::Routine Pause();

    float inactiveDuration = 0.5f;
};
