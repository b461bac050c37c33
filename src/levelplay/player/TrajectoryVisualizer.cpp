/*
 * Draws a curve through the line renderer while the player aims and puts a marker where it crosses
 * world height 0. Control start sizes the line, a trajectory update with usable force fills it and
 * shows the object, and control end hides and empties it. The handlers must therefore run while
 * the object is inactive, since the update is what wakes it.
 */
#include "levelplay/player/TrajectoryVisualizer.h"

#include "engine/render/LineRenderer.h"
#include "levelplay/player/PlayerInput.h"
#include "levelplay/player/PlayerMove.h"

using namespace engine;

void TrajectoryVisualizer::Describe(TypeBuilder<TrajectoryVisualizer>& type) {
    type.Field("points", &TrajectoryVisualizer::points).Min(0).Max(10000);
    type.Field("step", &TrajectoryVisualizer::step);
    type.Field("offset", &TrajectoryVisualizer::offset);
    type.Field("multiplier", &TrajectoryVisualizer::multiplier);
    type.Field("endPoint", &TrajectoryVisualizer::endPoint);
}

void TrajectoryVisualizer::OnStart() {
    playerMove = GetComponentInParent<PlayerMove>();
    lineRenderer = GetComponent<LineRenderer>();
    PlayerInput::Instance()->OnControlStart.Add(this, &TrajectoryVisualizer::OnControlStart);
    PlayerInput::Instance()->OnControlEnd.Add(this, &TrajectoryVisualizer::OnControlEnd);
    playerMove->OnTrajectoryUpdate.Add(this, &TrajectoryVisualizer::OnTrajectoryUpdate);
    // Hidden only after the subscriptions are made, as these bring it back.
    Owner().SetActive(false);
}

void TrajectoryVisualizer::OnDestroy() {
    const Ref<PlayerInput> input = PlayerInput::Instance();
    if (!input) return;
    input->OnControlStart.Remove(this, &TrajectoryVisualizer::OnControlStart);
    input->OnControlEnd.Remove(this, &TrajectoryVisualizer::OnControlEnd);
}

void TrajectoryVisualizer::OnControlStart() {
    lineRenderer->SetPositionCount(points);
}

void TrajectoryVisualizer::OnControlEnd() {
    Owner().SetActive(false);
    lineRenderer->SetPositionCount(0);
}

void TrajectoryVisualizer::OnTrajectoryUpdate() {
    const float force = playerMove->Force();
    // Past this check the divisor below is above 0, so the curve bends downwards.
    if (force == 0 || force + offset <= 0) return;
    Owner().SetActive(true);

    LineRenderer& line = *lineRenderer;
    const auto inWorld = [&](int i) { return Owner().WorldPose().TransformPoint(line.Position(i)); };
    int crossing = 0;
    for (int i = 0; i < line.PositionCount(); ++i) {
        const auto n = static_cast<float>(i);
        // In the object's own space. With multiplier 1, force 10, offset 0 and step 0.2, point 10
        // lies 10 down and 2 ahead.
        line.SetPosition(i, {0, -(multiplier * n * n) / (force + offset), step * n});
        // Ends as the last point not below the ground.
        if (inWorld(i).y >= 0) crossing = i;
    }
    // If the whole line stays above the ground, no next point exists and the marker keeps its
    // place.
    if (crossing + 1 < line.PositionCount()) PlaceMarker(inWorld(crossing), inWorld(crossing + 1));
}

void TrajectoryVisualizer::PlaceMarker(Vec3 from, Vec3 to) {
    if (from.y == to.y) return;
    // The share of the segment above the ground: heights 0.3 and -0.1 give 0.3 / 0.4 = 0.75. It is
    // negative if the curve starts below the ground and goes on falling.
    const float along = from.y / (from.y - to.y);
    if (along >= 0) endPoint->SetPositionAndRotation(from + (to - from) * along, NoRotation);
}
