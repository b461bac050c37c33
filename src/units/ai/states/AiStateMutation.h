#pragma once

#include "units/ai/AiState.h"

namespace engine {
class Template;
}

/// The unit dies, rises again and is replaced by a copy of `unitPrefab`.
class AiStateMutation final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateMutation>& type);

    void Check(std::vector<std::string>& findings) const override;

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> /*newState*/) override { StopAllRoutines(); }

private:
    engine::Routine Mutate();

    float mutationDuration = 2.5f;
    float standUpDuration = 2;
    engine::Ref<engine::Template> unitPrefab;
    engine::ActionList OnDieFX;
    engine::ActionList OnStandUpFX;
    engine::ActionList OnMutationFX;
};
