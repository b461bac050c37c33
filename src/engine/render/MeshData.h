#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color{1};
};

/// Indexed triangles, clockwise as seen from outside.
struct MeshData {
    /// Orders the corners to agree with their normals, and leaves out a triangle without area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Takes the corners in their order around the quad.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void Append(const MeshData& other);

    /// The same triangles, each with corners of its own that carry its plane's normal.
    MeshData Faceted() const;
    /// The same triangles with each set of vertices that agree to a millionth made one, such as the corners
    /// that a lathed shape repeats on its axis: a software renderer shades every vertex that it is given.
    MeshData Welded() const;

    /// The index that the next vertex will get.
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
