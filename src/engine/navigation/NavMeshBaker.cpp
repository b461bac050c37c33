/*
 * Bakes boxes into a one-tile Detour mesh by way of Recast's voxel grid. `FindFloor` rasterizes
 * the boxes and reduces the result to one connected floor, `BuildPolygons` traces that floor's
 * outline into polygons, and `BakeNavMesh` packs them for Detour. Heights and distances pass
 * between world units and grid cells along the way. A step that fails throws through `Require`,
 * while a level without floor gives null.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr float CellHeight = 0.05f;
// In cells of `CellHeight`: 4 * 0.05 lets an agent step up 0.2.
constexpr int ClimbCells = 4;
constexpr float MaxSlopeDegrees = 40;
// How far, in cells across the ground, a simplified outline may stray from the real one.
constexpr float MaxEdgeErrorCells = 1.1f;
// Smaller regions are merged into a neighbour where possible. At a cell size of 0.25 this is an
// area of 25.
constexpr int MergeRegionCells = 400;
// Detour's default filter, which `NavMesh` uses, rejects polygons without any flag.
constexpr unsigned short WalkableFlag = 1;

// Recast's objects have free functions of their own, so each pointer carries the matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be baked");
}

/// Bits 0, 1 and 2 of a corner's index choose its side along x, y and z.
std::array<Vec3, 8> Corners(const NavSolid& solid) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Index 5 is binary 101, which gives the side (1, -1, 1).
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = solid.center + solid.rotation * (side * solid.halfSize);
    }
    return corners;
}

void Rasterize(rcContext& context, const NavSolid& solid, rcHeightfield& field) {
    constexpr int Count = 12;
    // Indices into `Corners`, wound so that each normal points out of the box. Recast judges the
    // slope by that normal; wound the other way, undersides would count as floor and tops would
    // not.
    static constexpr int Triangles[Count * 3] = {2, 6, 7, 2, 7, 3, 0, 5, 4, 0, 1, 5, 0, 4, 6, 0, 6, 2,
                                                 1, 7, 5, 1, 3, 7, 0, 2, 3, 0, 3, 1, 4, 7, 6, 4, 5, 7};
    const std::array<Vec3, 8> corners = Corners(solid);
    const float* vertices = glm::value_ptr(corners[0]);
    unsigned char areas[Count] = {};
    // Faces that are too steep keep area 0 but are rasterized all the same, and so stand in the
    // grid as obstacles.
    rcMarkWalkableTriangles(&context, MaxSlopeDegrees, vertices, 8, Triangles, Count, areas);
    Require(rcRasterizeTriangles(&context, vertices, 8, Triangles, areas, Count, field, ClimbCells));
}

/// Only a solid's faces are rasterized, which leaves a walkable floor inside a tall one.
void ClearInside(const NavSolid& solid, rcCompactHeightfield& field) {
    const Vec3 origin = glm::make_vec3(field.bmin);
    const Vec3 cell(field.cs, field.ch, field.cs);
    // The bounds grow from the centre to all eight corners, so they also enclose a rotated box.
    Vec3 low = solid.center;
    Vec3 high = solid.center;
    for (const Vec3& corner : Corners(solid)) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // Clamping keeps the indices inside the grid. A solid that lies outside it scans border
    // columns, where the exact test below finds nothing to clear. The height is not used for
    // indexing, hence its limit of 0.
    const Vec3 limit(field.width - 1, 0, field.height - 1);
    const glm::ivec3 first = glm::clamp((low - origin) / cell, Vec3(0), limit);
    const glm::ivec3 last = glm::clamp((high - origin) / cell, Vec3(0), limit);
    const Quat toLocal = glm::inverse(solid.rotation);

    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const rcCompactCell& column = field.cells[x + z * field.width];
            for (int i = column.index; i < column.index + column.count; ++i) {
                // The point tested lies 0.2 above the span's floor, in the middle of its cell. A
                // floor 0.15 below a box's top is thus kept, as a step that can be climbed, while
                // one 0.5 below the top is cleared if the box encloses that point.
                const Vec3 knee = origin + Vec3(x + 0.5f, field.spans[i].y + ClimbCells, z + 0.5f) * cell;
                // In the solid's own frame the box is centred and upright, so one comparison per
                // axis covers both sides.
                const Vec3 local = glm::abs(toLocal * (knee - solid.center));
                if (glm::all(glm::lessThan(local, solid.halfSize))) field.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

/// Clears every span that is not connected to the largest walkable patch.
void KeepLargestPatch(rcCompactHeightfield& field) {
    struct Span {
        int x, z, index;
    };
    // 0 stands for spans that no flood has reached; patches count from 1.
    std::vector<int> patchOf(field.spanCount, 0);
    std::vector<Span> open;
    // Fills a patch from one span and returns its number of spans. An explicit stack takes the
    // place of recursion, which could run too deep on a large floor.
    const auto flood = [&](Span seed, int patch) {
        int size = 0;
        patchOf[seed.index] = patch;
        for (open.push_back(seed); !open.empty(); ++size) {
            const Span span = open.back();
            open.pop_back();
            for (int direction = 0; direction < 4; ++direction) {
                const int link = rcGetCon(field.spans[span.index], direction);
                if (link == RC_NOT_CONNECTED) continue;
                const int x = span.x + rcGetDirOffsetX(direction);
                const int z = span.z + rcGetDirOffsetY(direction);
                // A connection holds the neighbour's place within its column, so the column's
                // first index is added.
                const int index = field.cells[x + z * field.width].index + link;
                if (patchOf[index] != 0 || field.areas[index] == RC_NULL_AREA) continue;
                // Marked when pushed, not when popped, so that no span enters the stack twice and
                // is counted twice.
                patchOf[index] = patch;
                open.push_back({x, z, index});
            }
        }
        return size;
    };

    // The entry for patch 0 keeps each patch's number equal to its index in `sizes`.
    std::vector<int> sizes{0};
    for (int z = 0; z < field.height; ++z) {
        for (int x = 0; x < field.width; ++x) {
            const rcCompactCell& column = field.cells[x + z * field.width];
            for (int i = column.index; i < column.index + column.count; ++i) {
                if (patchOf[i] != 0 || field.areas[i] == RC_NULL_AREA) continue;
                sizes.push_back(flood({x, z, i}, static_cast<int>(sizes.size())));
            }
        }
    }
    // The first of equally large patches wins. With no walkable span the result is 0, and nothing
    // is left to clear.
    const auto largest = std::ranges::max_element(sizes) - sizes.begin();
    for (int i = 0; i < field.spanCount; ++i) {
        if (patchOf[i] != largest) field.areas[i] = RC_NULL_AREA;
    }
}

Owned<rcCompactHeightfield> FindFloor(rcContext& context, const NavBakeSettings& settings,
                                      std::span<const NavSolid> solids) {
    // Heights are rounded up to the grid, so a grid line is laid a hair above the expected floor.
    Vec3 low = settings.center - settings.size / 2.f;
    // For a height of 4.02 around 0, 2.01 / 0.05 = 40.2 rounds up to 41 cells, so the grid starts
    // at -2.049. A floor at 0 is then 40.98 cells up and rounds to 41, which is 0.001.
    low.y = settings.center.y + 0.001f - std::ceil(settings.size.y / 2 / CellHeight) * CellHeight;
    const Vec3 high = settings.center + settings.size / 2.f;
    const int heightCells = static_cast<int>(std::ceil(settings.agentHeight / CellHeight));
    // Rounded up so that the clearance is never less than asked: a radius of 0.3 on cells of 0.25
    // takes 2 cells, or 0.5.
    const int radiusCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));

    int width = 0;
    int depth = 0;
    rcCalcGridSize(glm::value_ptr(low), glm::value_ptr(high), settings.cellSize, &width, &depth);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, glm::value_ptr(low), glm::value_ptr(high),
                                settings.cellSize, CellHeight));
    for (const NavSolid& solid : solids) Rasterize(context, solid, *field);
    // Drops floors whose ceiling is too low for the agent to stand under.
    rcFilterWalkableLowHeightSpans(&context, heightCells, *field);

    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, heightCells, ClimbCells, *field, *floor));
    // Goes before the erosion, which measures its margin from cleared spans as well.
    for (const NavSolid& solid : solids) ClearInside(solid, *floor);
    Require(rcErodeWalkableArea(&context, radiusCells, *floor));
    // Goes after the erosion, which can close a narrow passage and split one patch into two.
    KeepLargestPatch(*floor);
    return floor;
}

Owned<rcPolyMesh> BuildPolygons(rcContext& context, rcCompactHeightfield& floor) {
    // The regions are grown from this field, so it has to be built first.
    Require(rcBuildDistanceField(&context, floor));
    // The first zero leaves no border; the second lets no region be dropped for its size, as
    // `KeepLargestPatch` has already chosen what stays.
    Require(rcBuildRegions(&context, floor, 0, 0, MergeRegionCells));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Turns 4 world units into cells, so 16 for cells of 0.25.
    const int maxEdgeCells = static_cast<int>(4 / floor.cs);  // Long slivers make paths take detours.
    Require(rcBuildContours(&context, floor, MaxEdgeErrorCells, maxEdgeCells, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without contours the mesh stays empty, and its polygon count of 0 makes `BakeNavMesh` return
    // null.
    if (contours->nconts > 0) Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

}  // namespace

std::unique_ptr<dtNavMesh> BakeNavMesh(const NavBakeSettings& settings, std::span<const NavSolid> solids) {
    rcContext context(false);
    // The floor is a temporary that lives until the end of this statement, long enough for
    // `BuildPolygons` to read it.
    const Owned<rcPolyMesh> polygons = BuildPolygons(context, *FindFloor(context, settings, solids));
    if (polygons->npolys == 0) return nullptr;
    std::fill_n(polygons->flags, polygons->npolys, WalkableFlag);

    // The vertices are in grid cells, which `cs`, `ch` and the bounds turn into world units,
    // whereas the walkable sizes are in world units already. No detail mesh is given, so heights
    // come from the polygons themselves.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons->verts;
    tile.vertCount = polygons->nverts;
    tile.polys = polygons->polys;
    tile.polyAreas = polygons->areas;
    tile.polyFlags = polygons->flags;
    tile.polyCount = polygons->npolys;
    tile.nvp = polygons->nvp;
    tile.walkableHeight = settings.agentHeight;
    tile.walkableRadius = settings.agentRadius;
    tile.walkableClimb = ClimbCells * CellHeight;
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    tile.cs = polygons->cs;
    tile.ch = polygons->ch;
    // Without it, every search for the nearest polygon looks at all of them.
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&tile, &data, &dataSize));
    auto mesh = std::make_unique<dtNavMesh>();
    // The flag hands `data` over to the mesh, which frees it when it is destroyed.
    Require(dtStatusSucceed(mesh->init(data, dataSize, DT_TILE_FREE_DATA)));
    return mesh;
}

}  // namespace engine
