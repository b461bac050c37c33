#pragma once

#include "units/ai/AiState.h"

class AiRoute;

/// Walks an `AiRoute` for ever, resting at each point, beginning with the point after the nearest.
class AiStateRoute final : public AiState {
public:
    static void Describe(engine::TypeBuilder<AiStateRoute>& type);

    void Check(std::vector<std::string>& findings) const override;

    void OnStateEnter(engine::Ref<AiState> previousState) override;
    void OnStateExit(engine::Ref<AiState> newState) override;

private:
    engine::Routine FollowRoute();

    engine::Vec2 idleTimeRange{3, 5};
    float speedRatio = 0.5f;
    float signRadius = 3;
    engine::Ref<AiRoute> aiRoute;

    engine::Ref<engine::GameObject> currentRoutePoint;
};
