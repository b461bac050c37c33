/*
 * Builds and reworks indexed triangle meshes. Triangles are added over vertices already in place,
 * and meshes can be joined. `Welded` shares equal vertices, while `Faceted` does the reverse and
 * gives each triangle its own.
 */
#include "engine/render/MeshData.h"

#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr float SMALLEST_AREA = 1e-9f;
/// Below this, vertices differ only by rounding, as the poles of a lathed sphere do.
constexpr float WELDING_DISTANCE = 1e-6f;

// Points along the face by its winding; its length is twice the triangle's area.
Vec3 AreaVector(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

}  // namespace

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 area = AreaVector(vertices[a], vertices[b], vertices[c]);
    // Drops triangles that have collapsed to a line or point. Their vertices stay, so indices
    // already given out remain valid.
    if (glm::length(area) < SMALLEST_AREA) return;
    // Turns the winding to agree with the vertex normals, so callers may name the corners either
    // way round.
    if (glm::dot(area, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Split along a to c, so the corners must go around the edge. If one half collapses, the other is
// still added.
void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other) {
    // Read before the insertion: after 3 vertices, the other mesh's index 0 becomes 3.
    const std::uint32_t first = NextIndex();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

MeshData MeshData::Welded() const {
    MeshData welded;
    // Normal and colour count as well as position, so hard edges and colour borders stay sharp.
    std::map<std::array<std::int64_t, 9>, std::uint32_t> known;
    std::vector<std::uint32_t> newIndex;
    const auto step = [](float value) { return std::llround(value / WELDING_DISTANCE); };
    for (const MeshVertex& vertex : vertices) {
        const auto [p, n, c] = vertex;
        // Keeps the earlier index when the key is known, so the first of several equal vertices
        // stands for all.
        const auto [place, isNew] = known.try_emplace({step(p.x), step(p.y), step(p.z), step(n.x), step(n.y),
                                                       step(n.z), step(c.x), step(c.y), step(c.z)},
                                                      welded.NextIndex());
        if (isNew) welded.vertices.push_back(vertex);
        newIndex.push_back(place->second);
    }
    for (const std::uint32_t index : indices) welded.indices.push_back(newIndex[index]);
    return welded;
}

MeshData MeshData::Faceted() const {
    MeshData faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex corners[] = {vertices[indices[i]], vertices[indices[i + 1]],
                                      vertices[indices[i + 2]]};
        // Follows the winding of the indices. A triangle without area would have no normal.
        const Vec3 normal = glm::normalize(AreaVector(corners[0], corners[1], corners[2]));
        for (const MeshVertex& corner : corners) {
            // The index is taken before its vertex is added. Four triangles give 12 vertices,
            // numbered 0 to 11.
            faceted.indices.push_back(faceted.NextIndex());
            faceted.vertices.push_back({corner.position, normal, corner.color});
        }
    }
    return faceted;
}

}  // namespace engine
