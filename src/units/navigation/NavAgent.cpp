/*
 * Steers a unit through the engine's navigation agent in two ways. Goal moves and turns are
 * coroutines that set isBusy and finish through Stop; direct steering sets a velocity or rotation
 * for one step and has to be called again for the next. OnAfterFrame then derives the relative
 * speeds from the agent's velocity and the change of the forward direction.
 */
#include "units/navigation/NavAgent.h"

using namespace engine;

namespace {

/// 0 when nothing is possible: at time scale 0, or for a unit without speed.
float PartOf(float value, float possible) {
    return possible != 0 ? value / possible : 0;
}

}  // namespace

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
    type.ExecutionOrder(-100);
    type.Requires<NavMeshAgent>();
}

void NavAgent::OnCreate() {
    agent = GetComponent<NavMeshAgent>();
}

void NavAgent::Enable(bool state) {
    if (agent->Enabled()) {
        // Has to come before the agent is switched off, since Stop returns early on a disabled
        // agent.
        Stop();
    } else {
        // Turns made while the agent was off would otherwise count as one frame's turn.
        prevDirection = Owner().Forward();
    }
    agent->SetEnabled(state);
}

void NavAgent::Stop() {
    if (!agent->Enabled()) return;
    StopAllRoutines();
    if (agent->IsOnNavMesh()) {
        agent->ResetPath();
        agent->SetVelocity(Vec3(0));
    }
    isBusy = false;
    SetIsMoving(false);
}

bool NavAgent::CanMoveTo(Vec3 position, float pathLenghtMaxRatio) {
    position.y = Owner().Position().y;
    if (!agent->CalculatePath(position, path) || path.status != NavPathStatus::Complete) return false;
    if (pathLenghtMaxRatio <= 0) return true;
    const float direct = glm::distance(path.corners.front(), path.corners.back());
    // A path of 15 over a straight 10 gives 1.5, which passes a limit of 1.5 and fails one of 1.4.
    // Ends that coincide have no ratio and are refused.
    return direct > 0 && path.Length() / direct <= pathLenghtMaxRatio;
}

void NavAgent::MoveToPositionAsync(Vec3 position) {
    if (agent->Enabled()) StartRoutine(MoveCoroutine(position));
}

void NavAgent::TurnToDirectionAsync(Vec3 direction) {
    StartRoutine(TurnCoroutine(Flattened(direction)));
}

void NavAgent::TurnToObjectAsync(const GameObject& target) {
    TurnToDirectionAsync(target.Position() - Owner().Position());
}

Routine NavAgent::MoveCoroutine(Vec3 position) {
    isBusy = true;
    agent->SetDestination(position);
    while (agent->PathStatus() == NavPathStatus::Complete &&
           agent->RemainingDistance() > agent->stoppingDistance) {
        co_await NextFrame{};
    }
    Stop();
}

Routine NavAgent::TurnCoroutine(Vec3 direction) {
    isBusy = true;
    const Quat origin = Owner().Rotation();
    const Quat goal = LookRotation(direction);
    // An angle of 90 at an angular speed of 180 takes 0.5 seconds; smoothstep eases both ends, so
    // after 0.125 seconds about 0.16 of the way is done. Without angular speed the duration is 0,
    // the loop is skipped and the unit faces the goal at once.
    const float duration = PartOf(Angle(direction, Owner().Forward()), AngularSpeed());
    for (float counter = 0; counter < duration;) {
        counter += Time::Delta();
        Owner().SetRotation(Nlerp(origin, goal, glm::smoothstep(0.f, duration, counter)));
        co_await WaitEndOfFrame{};
    }
    Owner().SetRotation(goal);
    Stop();
}

void NavAgent::MoveToTarget(Ref<GameObject> target) {
    if (!target) return;
    if (glm::distance(Owner().Position(), target->Position()) <= agent->stoppingDistance) return;
    SetIsMoving(true);
    if (!agent->CalculatePath(target->Position(), path) || path.corners.size() < 2) return;

    // Corner 0 is the start of the path, so corner 1 is the first point to head for.
    const Vec3 direction = path.corners[1] - Owner().Position();
    // From speed 2 with acceleration 10, a step of 0.02 seconds gives 2.2, capped at Speed.
    const float speed = Clamp(glm::length(Velocity()) + Acceleration() * Time::FixedDelta, 0.f, Speed());
    agent->SetVelocity(Normalized(direction) * speed);
    TurnInDirection(direction);
}

void NavAgent::MoveInDirection(Vec3 direction) {
    Vec3 step = Flattened(direction) * Speed() * Time::FixedDelta;
    if (IsZero(step)) return;
    for (int probe = 0; probe < 2; ++probe) {
        // Looks ahead by the stopping distance beyond the step, so the unit turns aside before it
        // touches the edge.
        const Vec3 point = Owner().Position() + step + Normalized(step) * agent->stoppingDistance;
        const std::optional<Vec3> normal = agent->Raycast(point);
        if (!normal) {
            SetIsMoving(true);
            agent->SetVelocity(step / Time::FixedDelta);
            return;
        }
        // Takes away the part of the step that runs into the edge: a step of (1, 0, 1) against the
        // normal (-1, 0, 0) becomes (0, 0, 1). The second probe tests this slide; if that is
        // blocked too, as in a corner, the unit halts.
        step -= *normal * PartOf(glm::dot(step, *normal), SquaredLength(*normal));
    }
    agent->SetVelocity(Vec3(0));
}

void NavAgent::TurnInDirection(Vec3 direction) {
    if (IsZero(direction)) return;
    const float maxDegrees = AngularSpeed() * Time::Delta();
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(direction), maxDegrees));
}

void NavAgent::OnAfterFrame() {
    if (!agent->Enabled()) return;
    const Vec3 velocity = Velocity();
    const Vec3 forward = Owner().Forward();
    const float ahead = glm::dot(velocity, forward) >= 0 ? 1 : -1;
    relativeVelocity = ahead * PartOf(glm::length(velocity), Speed());

    // A turn from +z towards +x has its cross product along +y, which gives 1 for an upright unit.
    const float right = glm::dot(glm::cross(prevDirection, forward), Owner().Up()) >= 0 ? 1 : -1;
    relativeAngularVelocity = right * PartOf(Angle(prevDirection, forward), AngularSpeed() * Time::Delta());
    prevDirection = forward;

    // The steering flag lasts for one frame and must be set again by the next step, while a goal
    // move counts for as long as the agent has a path.
    isMoving = isMovingOnLastFrame || agent->HasPath();
    isMovingOnLastFrame = false;
}
