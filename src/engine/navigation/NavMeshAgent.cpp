/*
 * Ties an object to an agent of Detour's crowd, which does the steering and avoidance.
 * `BeforeMove` writes the limits and flags that the crowd moves by, and `AfterMove` copies the
 * resulting position back to the object. `lastPosition` is the place both sides last agreed on; an
 * object found elsewhere was moved by someone else. Calls that search or steer go through
 * `FollowObject` first, so they start from where the object really is.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

constexpr float AgentHeight = 1.7f;
constexpr float NeighbourRangeInRadii = 6;
constexpr float ShortcutRange = 10;
/// Smaller moves of the object are rounding in its parents' poses.
constexpr float MoveTolerance = 1e-3f;
constexpr float PartingNudge = 1e-3f;
/// How fast others may shove an agent that is not walking: a standing unit gives way without gliding off.
constexpr float MostShoveSpeed = 0.5f;
constexpr unsigned char WalkingFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;

// Dereferences without a check, so callers first make sure of a mesh, by a live `walker` or by the
// test in `EnterMesh`.
NavMesh& Mesh() {
    return *Navigation::Get().Mesh();
}

// `npos` lies on the first polygon of the walker's corridor, so the pair can start a search
// without looking for the nearest polygon again.
NavMesh::Point PointOf(const dtCrowdAgent& walker) {
    return {walker.corridor.getFirstPoly(), glm::make_vec3(walker.npos)};
}

void Store(Vec3 value, float* destination) {
    std::copy_n(glm::value_ptr(value), 3, destination);
}

}  // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.ExecutionOrder(EngineExecutionOrder);
    type.Field("speed", &NavMeshAgent::speed).Min(0).Max(100);
    type.Field("acceleration", &NavMeshAgent::acceleration).Min(0);
    type.Field("angularSpeed", &NavMeshAgent::angularSpeed).Min(1);
    type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance).Min(0);
    type.Field("radius", &NavMeshAgent::radius).Min(0.05).Max(2);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    // The old path goes first, so a call that fails leaves the agent with none.
    ResetPath();
    if (!FollowObject()) return false;
    const NavMesh::Corridor corridor = Mesh().FindPath(PointOf(*walker), destination, scratch);
    if (corridor.empty()) return false;

    // The crowd would queue the search for later frames; it is handed the finished path instead.
    const float* end = glm::value_ptr(scratch.corners.back());
    // The request records the target but also marks it as waiting for a search. The corridor and
    // the valid state have to be set after it, or the crowd would search anyway.
    Mesh().Crowd().requestMoveTarget(walkerIndex, corridor.back(), end);
    walker->corridor.setCorridor(end, corridor.data(), static_cast<int>(corridor.size()));
    walker->targetState = DT_CROWDAGENT_TARGET_VALID;
    pathStatus = scratch.status;
    remainingDistance = scratch.Length();
    return true;
}

void NavMeshAgent::ResetPath() {
    pathStatus = NavPathStatus::Invalid;
    remainingDistance = 0;
    // This puts the crowd's target state at none, which `BeforeMove` reads as not walking.
    if (walker) Mesh().Crowd().resetMoveTarget(walkerIndex);
}

Vec3 NavMeshAgent::Velocity() const {
    return walker ? glm::make_vec3(walker->vel) : Vec3(0);
}

void NavMeshAgent::SetVelocity(Vec3 velocity) {
    if (!FollowObject()) return;
    // The crowd accelerates from `vel`, so writing it skips the build-up of speed. With a path
    // that is all that happens, and the crowd steers back to its target from there.
    Store(velocity, walker->vel);
    if (HasPath()) return;
    // Without a path the velocity becomes the target itself, and `steeringAge` counts how long ago
    // it was given.
    Mesh().Crowd().requestMoveVelocity(walkerIndex, glm::value_ptr(velocity));
    steeringAge = 0;
}

bool NavMeshAgent::CalculatePath(Vec3 goal, NavPath& path) {
    if (FollowObject()) return !Mesh().FindPath(PointOf(*walker), goal, path).empty();
    // `FindPath` has not run here, so the caller's old corners are cleared by hand.
    path.status = NavPathStatus::Invalid;
    path.corners.clear();
    return false;
}

std::optional<Vec3> NavMeshAgent::Raycast(Vec3 goal) {
    return FollowObject() ? Mesh().Raycast(PointOf(*walker), goal) : Vec3(0);
}

void NavMeshAgent::OnEnable() {
    Navigation::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Navigation::Get().Remove(*this);
}

// Each early return leaves `walker` null, which is how the other methods know that the agent is
// off the mesh.
void NavMeshAgent::EnterMesh() {
    if (!Navigation::Get().Mesh()) return;
    const std::optional<NavMesh::Point> point = Mesh().Nearest(Owner().Position());
    if (!point) return;

    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = AgentHeight;
    // With the default radius of 0.3, neighbours are noticed within 1.8.
    params.collisionQueryRange = radius * NeighbourRangeInRadii;
    params.pathOptimizationRange = ShortcutRange;
    // The index is negative when every slot of the crowd is taken.
    walkerIndex = Mesh().Crowd().addAgent(glm::value_ptr(point->position), &params);
    if (walkerIndex < 0) {
        Log::Error("{}: the navigation mesh has no room for another agent", Label());
        return;
    }
    walker = Mesh().Crowd().getEditableAgent(walkerIndex);
    // Recorded along with the object's move, so that `FollowObject` does not take this step onto
    // the mesh for someone else's.
    lastPosition = point->position;
    Owner().SetPosition(lastPosition);
}

// The path is reset while the walker still exists, because `ResetPath` passes its index to the
// crowd.
void NavMeshAgent::LeaveMesh() {
    ResetPath();
    if (walker) Mesh().Crowd().removeAgent(walkerIndex);
    walker = nullptr;
}

// A moved object gets a new walker at its new place, and its path is lost with the old one. An
// agent that has no walker is not entered here.
bool NavMeshAgent::FollowObject() {
    if (walker && glm::distance(Owner().Position(), lastPosition) > MoveTolerance) {
        LeaveMesh();
        EnterMesh();
    }
    return IsOnNavMesh();
}

void NavMeshAgent::BeforeMove(float delta) {
    if (!FollowObject()) return;
    if (walker->targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        // The age is tested before it grows, so a fresh velocity lasts for at least one move. With
        // a fixed step of 0.02, moves of 0.016 see ages 0, 0.016 and 0.032 and drop it on the
        // third; moves of 0.05 drop it on the second.
        if (steeringAge > Time::FixedDelta || IsZero(Velocity())) ResetPath();
        steeringAge += delta;
    }
    // The crowd cannot part two agents that stand on the very same spot.
    if (walker->nneis > 0 && walker->neis[0].dist == 0 && walker->neis[0].idx < walkerIndex) {
        // Just the agent with the higher index is nudged; if both were, they would still share one
        // spot.
        walker->npos[0] += PartingNudge;
        walker->npos[2] += PartingNudge;
    }
    const bool arrived = HasPath() && remainingDistance <= stoppingDistance;
    const bool walking = walker->targetState != DT_CROWDAGENT_TARGET_NONE && !arrived;
    // Zero also tells `AfterMove` to limit how far the agent was carried.
    walker->params.maxSpeed = walking ? speed : 0;
    walker->params.maxAcceleration = acceleration;
    walker->params.updateFlags = walking ? WalkingFlags : 0;
}

void NavMeshAgent::AfterMove(float delta) {
    if (!walker) return;
    Vec3 position = glm::make_vec3(walker->npos);
    if (walker->params.maxSpeed == 0) {
        // For a `delta` of 0.02 the most is 0.01, so a shove of 0.03 keeps its direction and a
        // third of its length. The shortened position goes back to the crowd too, or the two would
        // drift apart.
        const Vec3 shove = position - lastPosition;
        const float most = MostShoveSpeed * delta;
        if (SquaredLength(shove) > most * most) {
            position = lastPosition + Normalized(shove) * most;
            Store(position, walker->npos);
        }
    }
    if (position != lastPosition) Owner().SetPosition(position);
    // Has to follow every move made here, or the next `FollowObject` would take it for a foreign
    // one and drop the path.
    lastPosition = position;
    if (!HasPath()) return;

    const dtPathCorridor& corridor = walker->corridor;
    // The line is drawn anew through what is left of the corridor, so the remaining distance
    // counts the bends ahead and not the straight way to the target.
    Mesh().Straighten({corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())}, position,
                      glm::make_vec3(corridor.getTarget()), scratch.corners);
    remainingDistance = scratch.Length();
    // A zero velocity has no direction to face, so the agent keeps its rotation.
    if (const Vec3 heading = Flattened(Velocity()); !IsZero(heading)) {
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), angularSpeed * delta));
    }
}

}  // namespace engine
