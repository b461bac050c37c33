/*
 * Answers path and distance questions on a baked Detour mesh and sets up the crowd that moves over
 * it. A path search snaps its goal to the mesh, finds the polygons to cross, then pulls a straight
 * line through them. The polygons land in one shared buffer that the returned corridor merely
 * views, so the next `FindPath` overwrites it.
 */
#include "engine/navigation/NavMesh.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int MaxAgents = 512;
constexpr int MaxSearchNodes = 2048;
constexpr int MaxCorners = 64;

/// The mesh keeps an agent's radius clear of walls; a goal within this strip still counts as reached.
constexpr float GoalTolerance = 0.5f;

}  // namespace

NavMesh::NavMesh(std::unique_ptr<dtNavMesh> baked, float agentRadius) : mesh(std::move(baked)) {
    if (dtStatusFailed(query.init(mesh.get(), MaxSearchNodes)) ||
        !crowd.init(MaxAgents, agentRadius, mesh.get())) {
        throw std::runtime_error("the navigation mesh could not be set up");
    }
    // Agents use parameter set 0 because `NavMeshAgent::EnterMesh` leaves their avoidance type at
    // zero.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.horizTime = 1;  // Looking further ahead makes runners timid in a crowd.
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<NavMesh::Point> NavMesh::Nearest(const Vec3& position) const {
    // The search box only selects candidates, so a find counts when no polygon outside it could be nearer.
    for (const float reach : {1.f, 1e4f}) {
        Point point;
        query.findNearestPoly(glm::value_ptr(position), glm::value_ptr(Vec3(reach)), &filter, &point.polygon,
                              glm::value_ptr(point.position));
        // The box's corners reach further than its sides: a find 1.3 away in a corner of the first
        // box is refused, as a polygon 1.1 straight ahead may be nearer. The second, huge box then
        // decides.
        if (point.polygon != 0 && glm::distance(point.position, position) <= reach) return point;
    }
    return std::nullopt;
}

NavMesh::Corridor NavMesh::FindPath(const Point& start, const Vec3& goal, NavPath& path) {
    // Cleared first, so each early return leaves an invalid path without corners.
    path.status = NavPathStatus::Invalid;
    path.corners.clear();
    const std::optional<Point> end = Nearest(goal);
    if (!end) return {};

    int count = 0;
    query.findPath(start.polygon, end->polygon, glm::value_ptr(start.position), glm::value_ptr(end->position),
                   &filter, polygons.data(), &count, MaxCorridor);
    const Corridor corridor(polygons.data(), count);
    if (corridor.empty()) return {};

    Straighten(corridor, start.position, end->position, path.corners);
    if (path.corners.empty()) return {};
    // Detour ends a search for an unreachable goal at the closest polygon it found. The miss is
    // therefore measured from the goal as asked: 0.4 off is still complete, 2 off is partial.
    const Vec3 miss = path.corners.back() - goal;
    const bool reached = glm::length(Flattened(miss)) <= GoalTolerance;
    path.status = reached ? NavPathStatus::Complete : NavPathStatus::Partial;
    return corridor;
}

void NavMesh::Straighten(Corridor corridor, const Vec3& start, const Vec3& end,
                         std::vector<Vec3>& corners) const {
    std::array<Vec3, MaxCorners> found;
    int count = 0;
    query.findStraightPath(glm::value_ptr(start), glm::value_ptr(end), corridor.data(),
                           static_cast<int>(corridor.size()), glm::value_ptr(found[0]), nullptr, nullptr,
                           &count, MaxCorners);
    // A line with more than `MaxCorners` corners is cut off there, and a failed search leaves
    // none.
    corners.assign(found.begin(), found.begin() + count);
}

std::optional<Vec3> NavMesh::Raycast(const Point& start, const Vec3& goal) const {
    dtRaycastHit hit{};
    query.raycast(start.polygon, glm::value_ptr(start.position), glm::value_ptr(goal), &filter, 0, &hit);
    // Detour sets `t` to the largest float when nothing is hit. `hit` starts zeroed, so a search
    // that fails counts as blocked, with a zero normal.
    if (hit.t > 1) return std::nullopt;
    return glm::make_vec3(hit.hitNormal);
}

}  // namespace engine
