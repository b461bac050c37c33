#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/NavPath.h"

namespace engine {

/// A baked mesh with its queries and the crowd that walks on it. Private to the navigation module.
class NavMesh {
public:
    struct Point {
        dtPolyRef polygon = 0;
        Vec3 position{0};
    };

    /// The polygons that a path crosses; valid until the next search.
    using Corridor = std::span<const dtPolyRef>;

    NavMesh(std::unique_ptr<dtNavMesh> baked, float agentRadius);

    /// The point of the mesh nearest to `position`, however far away that is.
    std::optional<Point> Nearest(const Vec3& position) const;

    Corridor FindPath(const Point& start, const Vec3& goal, NavPath& path);

    /// Fills `corners` with the shortest line from `start` to `end` that stays inside `corridor`.
    void Straighten(Corridor corridor, const Vec3& start, const Vec3& end, std::vector<Vec3>& corners) const;

    /// The normal of the edge that blocks the straight walk to `goal`, if one does.
    std::optional<Vec3> Raycast(const Point& start, const Vec3& goal) const;

    dtCrowd& Crowd() { return crowd; }

private:
    static constexpr int MaxCorridor = 255;

    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
    std::array<dtPolyRef, MaxCorridor> polygons{};
};

}  // namespace engine
