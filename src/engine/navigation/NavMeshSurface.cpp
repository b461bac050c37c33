/*
 * Supplies the navigation with a mesh for as long as it is enabled. Enabling gathers the static
 * colliders on the chosen layers and bakes them within the call, and disabling takes the mesh
 * away.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace engine {

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    // After the colliders that are created with it, before the game's components.
    type.ExecutionOrder(EngineExecutionOrder + 100);
    type.Field("center", &NavMeshSurface::center);
    type.Field("size", &NavMeshSurface::size).Min(1).Max(200);
    type.Field("layers", &NavMeshSurface::layers);
    type.Field("cellSize", &NavMeshSurface::cellSize).Min(0.1).Max(1);
    type.Field("agentRadius", &NavMeshSurface::agentRadius).Min(0.05).Max(2);
    type.Field("agentHeight", &NavMeshSurface::agentHeight).Min(0.5).Max(5);
}

void NavMeshSurface::OnEnable() {
    std::vector<NavSolid> solids;
    for (const Ref<Collider>& collider : Physics::StaticColliders(layers)) {
        const Shape shape = collider->WorldShape();
        // Whatever its shape, a collider is baked as the box of its half extents.
        solids.push_back({shape.center, shape.rotation, shape.HalfExtents()});
    }
    // The region follows the object's position but not its rotation.
    auto baked = BakeNavMesh({Owner().Position() + center, size, cellSize, agentRadius, agentHeight}, solids);
    // On failure `SetMesh` is not called.
    if (!baked) {
        Log::Error("{}: there is no floor to walk on", Label());
        return;
    }
    // The crowd gets the same radius that the walls were baked with.
    Navigation::Get().SetMesh(std::make_unique<NavMesh>(std::move(baked), agentRadius));
}

void NavMeshSurface::OnDisable() {
    Navigation::Get().SetMesh(nullptr);
}

}  // namespace engine
