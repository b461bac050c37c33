#pragma once

#include "units/ai/AiState.h"

/// Stands and watches until a trigger moves the unit on.
class AiStateIdle final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateIdle>& type);

    void Check(std::vector<std::string>& findings) const override { CheckRadars(findings, false); }

    void OnStateEnter(engine::Ref<AiState> previousState) override;

private:
    float signRadius = 3;
};
