#pragma once

#include "units/ai/AiState.h"

class AttackController;

/// Hands the unit to its `AttackController` until that has no target left.
class AiStateAttack final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateAttack>& type);

    float attackDistance = 1;

    void Check(std::vector<std::string>& findings) const override;
    void Init() override;
    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> newState) override;

private:
    float signRadius = 4;
    engine::ActionList OnAgroFx;

    engine::Ref<AttackController> attackController;
};
