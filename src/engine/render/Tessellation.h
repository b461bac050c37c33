#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/ModelShape.h"

namespace engine {

enum class Detail {
    Full,
    /// Enough for a shadow: fewer corners, and no triangles at all for a tiny or flat shape.
    Outline,
};

/// The shape's triangles, coloured and in their place in the space of its bone.
MeshData Tessellate(const ModelShape& shape, Detail detail = Detail::Full);

}  // namespace engine
