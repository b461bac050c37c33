#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Pose.h"
#include "engine/render/Frustum.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/Model.h"
#include "engine/render/Surface.h"

namespace engine {

/// Gathers what one picture shows, so that all copies of a mesh are drawn in one call.
class DrawList {
public:
    /// Starts a new picture. What neither the camera nor the sun sees will be left out.
    void Begin(const Frustum& cameraView, const Frustum& sunView);
    /// The part's mesh is made on first sight and kept, so the part must last for the run.
    void Add(const ModelPart& part, const Pose& pose, const Surface& surface);

    void DrawShadowCasters() const;
    void DrawOpaque() const;
    void DrawSeeThrough() const;

private:
    struct Batch {
        Batch(const MeshData& full, const MeshData& outline);

        InstancedMesh mesh;
        InstancedMesh shadowMesh;
        Vec3 centre{0};
        float radius = 0;
        std::vector<MeshInstance> casters, opaque, seeThrough;
    };

    Batch& BatchOf(const ModelPart& part);

    Frustum camera;
    Frustum sun;
    /// The smallest meshes come first, so that the ground is shaded only where it shows.
    std::vector<std::unique_ptr<Batch>> batches;
    std::unordered_map<const ModelPart*, Batch*> batchByPart;
};

}  // namespace engine
