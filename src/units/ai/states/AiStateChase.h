#pragma once

#include "units/ai/AiState.h"

/// Runs after the body that was nearest on entry, dead or alive, for as long as it exists. With nobody in the
/// radar the state is left inside its entry.
class AiStateChase final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateChase>& type);

    void Check(std::vector<std::string>& findings) const override { CheckRadars(findings, false); }

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> newState) override;

private:
    engine::Routine Chase();

    float chaseRadius = 4;

    engine::Ref<engine::GameObject> target;
};
