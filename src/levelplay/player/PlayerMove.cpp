/*
 * Adds each control sample to the previous yaw and force, so the aim stays where a drag left it,
 * and asks for a shot when the drag ends. Samples are ignored while the cannon is not interactive,
 * so a drag that falls wholly within a reload never counts as moved and ends without a request.
 * The input listeners are attached at the start and removed on destruction if the input object
 * still exists.
 */
#include "levelplay/player/PlayerMove.h"

#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/player/Canon.h"
#include "levelplay/player/PlayerInput.h"

using namespace engine;
using namespace Kelvane::Systems::GlobalEvents;

void PlayerMove::Describe(TypeBuilder<PlayerMove>& type) {
    type.ExecutionOrder(200);
    type.Field("sensitivityAngle", &PlayerMove::sensitivityAngle);
    type.Field("sensitivityForce", &PlayerMove::sensitivityForce);
    type.Field("rangeAngle", &PlayerMove::rangeAngle);
    type.Field("rangeForce", &PlayerMove::rangeForce);
    type.Field("canon", &PlayerMove::canon);
    type.Field("OnMoveStartFX", &PlayerMove::OnMoveStartFX);
    type.Field("OnMoveEndFX", &PlayerMove::OnMoveEndFX);
}

void PlayerMove::OnStart() {
    // Aim starts mid-range: -30 to 50 gives 10. This is only stored; rotation and launch force
    // follow with the first accepted sample.
    lastAngle = (rangeAngle.x + rangeAngle.y) * 0.5f;
    lastForce = (rangeForce.x + rangeForce.y) * 0.5f;

    PlayerInput& input = *PlayerInput::Instance();
    input.OnControlStart.Add(this, &PlayerMove::OnControlStart);
    input.OnControlEnd.Add(this, &PlayerMove::OnControlEnd);
    input.OnControlData.Add(this, &PlayerMove::OnControlData);
}

void PlayerMove::OnDestroy() {
    const Ref<PlayerInput> input = PlayerInput::Instance();
    if (!input) return;
    input->OnControlStart.Remove(this, &PlayerMove::OnControlStart);
    input->OnControlEnd.Remove(this, &PlayerMove::OnControlEnd);
    input->OnControlData.Remove(this, &PlayerMove::OnControlData);
}

void PlayerMove::OnControlStart() {
    notYetMoved = true;
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::ControlStart);
    OnMoveStartFX.Invoke();
}

void PlayerMove::OnControlData() {
    if (!canon->IsInteractive()) return;

    const Vec2 control = PlayerInput::Instance()->ControlData();
    // One non-zero sample marks the drag as moved for good; a tap that yields none asks for no
    // shot.
    if (!IsZero(Vec3(control, 0))) notYetMoved = false;
    // The clamped result is what gets stored below, so pushing past a bound builds up nothing:
    // with a limit of 50, 49 + 5 becomes 50, and a following -1 gives 49 at once.
    force = Clamp(lastForce + control.y * sensitivityForce, rangeForce.x, rangeForce.y);
    const float angle = Clamp(lastAngle + control.x * sensitivityAngle, rangeAngle.x, rangeAngle.y);
    Owner().SetLocalRotation(FromEuler({ToEuler(Owner().LocalRotation()).x, angle, 0}));
    // Force and rotation are both set by now, so listeners get the complete new aim.
    OnTrajectoryUpdate.Invoke();

    lastAngle = angle;
    lastForce = force;
}

void PlayerMove::OnControlEnd() {
    if (!notYetMoved) OnPlayerAction.Invoke();
    OnMoveEndFX.Invoke();
}
