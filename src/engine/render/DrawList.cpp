/*
 * Sorts the surfaces of a picture into one batch per model part, each with lists of casters,
 * opaque and see-through copies. `Begin` empties the lists, `Add` fills them after testing against
 * both views, and the draw functions send each list in one call. Batches and their meshes stay
 * from picture to picture.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Tessellation.h"

namespace engine {
namespace {

MeshData MeshOf(const ModelPart& part, Detail detail) {
    MeshData mesh;
    for (const ModelShape& shape : part.shapes) mesh.Append(Tessellate(shape, detail));
    // Welded after joining, so that equal vertices of different shapes merge as well.
    return mesh.Welded();
}

}  // namespace

// Finds a sphere around the mesh in the part's own space: the mean of the vertices and the
// distance to the farthest. An empty mesh keeps radius 0.
DrawList::Batch::Batch(const MeshData& full, const MeshData& outline) : mesh(full), shadowMesh(outline) {
    for (const MeshVertex& vertex : full.vertices) {
        centre += vertex.position / static_cast<float>(full.vertices.size());
    }
    for (const MeshVertex& vertex : full.vertices) {
        radius = std::max(radius, glm::distance(centre, vertex.position));
    }
}

void DrawList::Begin(const Frustum& cameraView, const Frustum& sunView) {
    camera = cameraView;
    sun = sunView;
    for (const auto& batch : batches) {
        batch->casters.clear();
        batch->opaque.clear();
        batch->seeThrough.clear();
    }
}

void DrawList::Add(const ModelPart& part, const Pose& pose, const Surface& surface) {
    Batch& batch = BatchOf(part);
    const Vec3 centre = pose.TransformPoint(batch.centre);
    const Vec3 scale = glm::abs(pose.scale);
    // The largest axis keeps the sphere around the mesh: radius 2 at scale (1, -3, 0.5) becomes 6.
    const float radius = batch.radius * std::max({scale.x, scale.y, scale.z});
    const Vec4 rotation{pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w};
    const MeshInstance instance{pose.position, rotation, pose.scale, surface.color,
                                surface.lit ? 1.0f : 0.0f};

    if (camera.Touches(centre, radius)) {
        (surface.color.a < 1 ? batch.seeThrough : batch.opaque).push_back(instance);
    }
    // Tested apart from the camera, as something out of view can still throw a shadow into it.
    if (surface.castsShadow && sun.Touches(centre, radius)) batch.casters.push_back(instance);
}

void DrawList::DrawShadowCasters() const {
    for (const auto& batch : batches) batch->shadowMesh.Draw(batch->casters);
}

void DrawList::DrawOpaque() const {
    for (const auto& batch : batches) batch->mesh.Draw(batch->opaque);
}

void DrawList::DrawSeeThrough() const {
    for (const auto& batch : batches) batch->mesh.Draw(batch->seeThrough);
}

DrawList::Batch& DrawList::BatchOf(const ModelPart& part) {
    // A new key starts as null, which marks a part not met before.
    Batch*& known = batchByPart[&part];
    if (!known) {
        auto batch = std::make_unique<Batch>(MeshOf(part, Detail::Full), MeshOf(part, Detail::Outline));
        // Keeps the batches ordered by unscaled radius; equal ones go behind.
        const auto place = std::ranges::upper_bound(batches, batch->radius, {}, &Batch::radius);
        // The map's plain pointers stay valid because the vector moves only the owning pointers,
        // not the batches.
        known = batches.insert(place, std::move(batch))->get();
    }
    return *known;
}

}  // namespace engine
