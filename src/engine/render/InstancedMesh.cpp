/*
 * Keeps one mesh in GL buffers and draws it once per instance. The vertices are uploaded at
 * construction, the instances at each draw. The shader inputs, the attached layouts and the two
 * structs must agree in order and size.
 */
#include "engine/render/InstancedMesh.h"

#include <GLES3/gl3.h>

namespace engine {

const char* const InstancedMesh::SHADER_INPUTS = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec3 vertexColor;
layout(location = 3) in vec3 position;
layout(location = 4) in vec4 rotation;
layout(location = 5) in vec3 scale;
layout(location = 6) in vec4 color;
layout(location = 7) in float lit;

vec3 Rotate(vec3 v) {
    return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v);
}

vec4 WorldPosition() {
    return vec4(position + Rotate(vertexPosition * scale), 1.0);
}
)";

InstancedMesh::InstancedMesh(const MeshData& mesh) : indexCount(static_cast<int>(mesh.indices.size())) {
    layout.Attach(vertexBuffer, {3, 3, 3});
    // Goes on at location 3 with the 15 floats of a `MeshInstance`, so a new field there needs a
    // change here and in the shader.
    layout.Attach(instanceBuffer, {3, 4, 3, 4, 1}, gl::VertexArray::Rate::PerInstance);
    vertexBuffer.Upload(mesh.vertices);
    // GL keeps the index buffer's binding in the vertex array, which `Attach` has left bound.
    indexBuffer.Upload(mesh.indices);
}

void InstancedMesh::Draw(std::span<const MeshInstance> instances) const {
    if (instances.empty() || indexCount == 0) return;
    layout.Bind();
    instanceBuffer.Upload(instances);
    // The null pointer is an offset of 0 into the index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

}  // namespace engine
