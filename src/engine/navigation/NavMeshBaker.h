#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"

class dtNavMesh;

namespace engine {

/// A solid box of the level: its top can be walked on, its inside cannot.
struct NavSolid {
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;
};

struct NavBakeSettings {
    Vec3 center;  ///< Of the baked region. A floor at this height is met exactly, others to within 5 cm.
    Vec3 size;
    float cellSize;
    float agentRadius;
    float agentHeight;
};

/// Bakes the largest connected floor among the solids. Islands, such as the tops of walls, are left out so
/// that no agent can be stranded on one. Gives null when there is nothing to walk on.
std::unique_ptr<dtNavMesh> BakeNavMesh(const NavBakeSettings& settings, std::span<const NavSolid> solids);

}  // namespace engine
