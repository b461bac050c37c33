#pragma once

#include "units/ai/AiState.h"

/// After a second's pause, turns to the last victim and eats, with the model tilted.
class AiStateEat final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateEat>& type);

    void Check(std::vector<std::string>& findings) const override;

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> newState) override;

private:
    engine::Routine Eat();
    engine::Routine Tilt();
    engine::Routine BlendModel(engine::Quat from, engine::Quat to, float rate);

    float duration = 2.2f;
    float animationFixDuration = 1;
    engine::ActionList OnEatFX;
};
