#include "engine/render/MeshData.h"

namespace engine {
namespace {

constexpr float SMALLEST_AREA = 1e-9f;

Vec3 AreaVector(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

}  // namespace

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 area = AreaVector(vertices[a], vertices[b], vertices[c]);
    if (glm::length(area) < SMALLEST_AREA) return;
    if (glm::dot(area, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other) {
    const std::uint32_t first = NextIndex();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

MeshData MeshData::Faceted() const {
    MeshData faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex corners[] = {vertices[indices[i]], vertices[indices[i + 1]],
                                      vertices[indices[i + 2]]};
        const Vec3 normal = glm::normalize(AreaVector(corners[0], corners[1], corners[2]));
        for (const MeshVertex& corner : corners) {
            faceted.indices.push_back(faceted.NextIndex());
            faceted.vertices.push_back({corner.position, normal, corner.color});
        }
    }
    return faceted;
}

}  // namespace engine
