#pragma once

#include "units/ai/AiState.h"

/// Plays the bite with which a zombie has finished a guard.
class AiStateBite final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateBite>& type);

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> /*newState*/) override { StopAllRoutines(); }

private:
    engine::Routine Bite();

    float duration = 2;
    engine::ActionList OnBiteFX;
};
