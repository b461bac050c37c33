#pragma once

#include "units/ai/AiState.h"

/// The unit is dead. Its body stays in the scene unless `OnDieFx` removes it.
class AiStateDie final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateDie>& type);

    void OnStateEnter(engine::Ref<AiState> previousState) override;

private:
    engine::ActionList OnDieFx;
};
