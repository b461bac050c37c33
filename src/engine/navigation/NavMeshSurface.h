#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Bakes the navigation mesh when it is switched on, from the static colliders that exist by then, each taken
/// as the box that holds it. A scene has one surface at a time.
class NavMeshSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The baked region, along the world's axes. Its centre is relative to the object and lies on the floor.
    Vec3 center{0};
    Vec3 size{20, 4, 20};
    LayerMask layers = LayerMask::Of(0);
    float cellSize = 0.2f;
    float agentRadius = 0.35f;
    float agentHeight = 1.7f;
};

}  // namespace engine
