#pragma once

#include <optional>

#include "engine/navigation/NavPath.h"
#include "engine/scene/Component.h"

struct dtCrowdAgent;

namespace engine {

/// Walks its object over the navigation mesh, around walls and other agents: along a path, facing where it
/// goes, or at a velocity set by hand, which leaves the turning to the caller. An agent that is switched on
/// or moved away from the mesh steps onto its nearest point. Without a mesh it stands still.
class NavMeshAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees per second.
    float angularSpeed = 120;
    /// How far from the end of its path the agent starts to brake.
    float stoppingDistance = 0;

    bool IsOnNavMesh() const { return walker != nullptr; }

    /// Finds a path inside the call and sets off along it. False when there is none.
    bool SetDestination(Vec3 destination);
    /// Drops the path; the agent brakes.
    void ResetPath();
    bool HasPath() const { return pathStatus != NavPathStatus::Invalid; }
    NavPathStatus PathStatus() const { return pathStatus; }
    /// Along the path; 0 without one.
    float RemainingDistance() const { return remainingDistance; }

    Vec3 Velocity() const;
    /// Takes effect at once. Unless it is renewed within a physics step or a frame, whichever is longer, the
    /// agent brakes, or returns to its path when it has one.
    void SetVelocity(Vec3 velocity);

    /// Fills `path` with the way from here to `goal`, without taking it. False when there is none.
    bool CalculatePath(Vec3 goal, NavPath& path);
    /// The normal of the mesh's edge that blocks the straight walk to `goal`; nothing when the way is free.
    /// Off the mesh every way is blocked, with a zero normal.
    std::optional<Vec3> Raycast(Vec3 goal);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    void EnterMesh();
    void LeaveMesh();
    /// Catches up with an object that someone else has moved. True when the agent is on the mesh.
    bool FollowObject();
    void BeforeMove(float delta);
    void AfterMove(float delta);

    float radius = 0.3f;

    dtCrowdAgent* walker = nullptr;
    int walkerIndex = -1;
    Vec3 lastPosition{0};
    NavPathStatus pathStatus = NavPathStatus::Invalid;
    float remainingDistance = 0;
    float steeringAge = 0;
    NavPath scratch;
};

}  // namespace engine
