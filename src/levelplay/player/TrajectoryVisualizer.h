#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

class PlayerMove;

/// While the player drags, draws a curve ahead of the cannon and marks where it meets the ground. The curve
/// is a parabola tuned to look like the flight, not a prediction of it.
class TrajectoryVisualizer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TrajectoryVisualizer>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnControlStart();
    void OnControlEnd();
    void OnTrajectoryUpdate();
    void PlaceMarker(engine::Vec3 from, engine::Vec3 to);

    int points = 50;
    float step = 0.2f;
    float offset = 0;
    float multiplier = 1;
    engine::Ref<engine::GameObject> endPoint;

    engine::Ref<PlayerMove> playerMove;
    engine::Ref<engine::LineRenderer> lineRenderer;
};
