#pragma once

#include "units/ai/AiState.h"

/// Wanders around the place where the graph was switched on, resting at each point. Without a radius the
/// unit only looks around.
class AiStatePatrol final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStatePatrol>& type);

    void Check(std::vector<std::string>& findings) const override;

    void Init() override;
    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> newState) override;

private:
    static constexpr int moveAttempts = 30;

    engine::Routine Patrol();
    /// Far enough and within reach, if any attempt finds such a point.
    engine::Vec3 PickPoint();

    float patrolRadius = 0;
    engine::Vec2 idleTimeRange{3, 5};
    float minDistanceRatio = 0.5f;
    float speedRatio = 0.5f;
    float signRadius = 3;

    engine::Vec3 originPosition{0};
};
