#pragma once

#include "units/ai/AiState.h"

/// Panics: a few dashes in random directions. A dash under way outlasts the state.
class AiStateEscape final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateEscape>& type);

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> /*newState*/) override { StopAllRoutines(); }

private:
    static constexpr int moveAttempts = 30;

    engine::Routine Escape();
    /// Within reach, if any attempt finds such a point.
    engine::Vec3 PickPoint();

    engine::Vec2 escapeRadius{3, 6};
    engine::Vec2 runCounts{4, 8};
    engine::ActionList OnEscapeStartFx;
};
