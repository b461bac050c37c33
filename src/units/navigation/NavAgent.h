#pragma once

#include "engine/navigation/NavMeshAgent.h"

/// The one component through which a unit moves and turns. Goal moves and turns (`...Async`) run on this
/// component and keep `IsBusy` set until they end or `Stop` is called; direct steering lasts for one step.
class NavAgent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NavAgent>& type);

    /// Switches the engine's agent on or off, cancelling whatever it was doing.
    void Enable(bool state);
    /// Cancels every goal move and turn and halts the unit. Does nothing while the agent is off.
    void Stop();

    /// Whether a complete path leads to `position`, whatever its height. A positive `pathLenghtMaxRatio`
    /// limits how many times longer than the straight line the path may be.
    bool CanMoveTo(engine::Vec3 position, float pathLenghtMaxRatio);

    /// Ends on arrival, or at once when no complete path leads there. Does nothing while the agent is off.
    void MoveToPositionAsync(engine::Vec3 position);
    void TurnToDirectionAsync(engine::Vec3 direction);
    /// Turns to where the target is now.
    void TurnToObjectAsync(const engine::GameObject& target);

    /// One step of speeding up and turning along the path to the target.
    void MoveToTarget(engine::Ref<engine::GameObject> target);
    /// One step at `direction` times `Speed`, sliding along the edges of the mesh.
    void MoveInDirection(engine::Vec3 direction);
    /// One step of turning. The direction is not levelled.
    void TurnInDirection(engine::Vec3 direction);

    float Speed() const { return agent->speed; }
    void SetSpeed(float speed) { agent->speed = speed; }
    float Acceleration() const { return agent->acceleration; }
    void SetAcceleration(float acceleration) { agent->acceleration = acceleration; }
    float AngularSpeed() const { return agent->angularSpeed; }
    void SetAngularSpeed(float angularSpeed) { agent->angularSpeed = angularSpeed; }
    engine::Vec3 Velocity() const { return agent->Velocity(); }

    bool IsBusy() const { return isBusy; }
    /// A goal move is under way, or the unit was steered during the last frame.
    bool IsMoving() const { return isMoving; }
    /// The speed as a part of `Speed`, negative when moving backwards.
    float RelativeVelocity() const { return relativeVelocity; }
    /// The last frame's turn as a part of the greatest possible one, positive to the right.
    float RelativeAngularVelocity() const { return relativeAngularVelocity; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    engine::Routine MoveCoroutine(engine::Vec3 position);
    engine::Routine TurnCoroutine(engine::Vec3 direction);
    void SetIsMoving(bool moving) { isMoving = isMovingOnLastFrame = moving; }

    engine::Ref<engine::NavMeshAgent> agent;
    engine::NavPath path;
    engine::Vec3 prevDirection{0};
    bool isBusy = false;
    bool isMoving = false;
    bool isMovingOnLastFrame = false;
    float relativeVelocity = 0;
    float relativeAngularVelocity = 0;
};
