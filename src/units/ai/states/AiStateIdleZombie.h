#pragma once

#include "units/ai/AiState.h"

/// Stands, turns once to a random heading, and stands until a trigger moves the unit on.
class AiStateIdleZombie final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateIdleZombie>& type);

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> /*newState*/) override { StopAllRoutines(); }

private:
    engine::Routine Loiter();

    engine::Vec2 delayRange{0, 1};
};
