#pragma once

#include "units/ai/AiState.h"

class Ragdoll;

/// Waits for a ragdoll that someone else has thrown to come to rest, and stands it up.
class AiStateFly final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateFly>& type);

    void Check(std::vector<std::string>& findings) const override;

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> newState) override;
    void OnAiFixedUpdate() override;

private:
    engine::Ref<Ragdoll> ragdoll;
};
