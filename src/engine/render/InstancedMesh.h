#pragma once

#include <span>

#include "engine/platform/gl/VertexArray.h"
#include "engine/render/MeshData.h"

namespace engine {

/// One copy of a mesh, as the shaders read it.
struct MeshInstance {
    Vec3 position;
    /// A quaternion: x, y, z, w.
    Vec4 rotation;
    Vec3 scale;
    Color color;
    float lit;
};

/// Triangles in the driver's memory, drawn many times over in one call.
class InstancedMesh {
public:
    /// The vertex shader's side of the layout, with `Rotate(v)` and `WorldPosition()`.
    static const char* const SHADER_INPUTS;

    explicit InstancedMesh(const MeshData& mesh);

    /// With the program in use.
    void Draw(std::span<const MeshInstance> instances) const;

private:
    gl::VertexArray layout;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer{gl::Buffer::Kind::Indices};
    gl::Buffer instanceBuffer;
    int indexCount;
};

}  // namespace engine
