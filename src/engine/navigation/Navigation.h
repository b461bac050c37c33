#pragma once

#include <memory>
#include <vector>

#include "engine/core/Module.h"

namespace engine {

class NavMesh;
class NavMeshAgent;

/// Holds the one navigation mesh and moves the switched-on agents over it once per frame.
class Navigation final : public Module<Navigation> {
public:
    Navigation();
    ~Navigation() override;

    /// Null while no surface is baked.
    NavMesh* Mesh() const { return mesh.get(); }
    /// Replaces or removes the mesh. The agents lose their paths and step onto the new one.
    void SetMesh(std::unique_ptr<NavMesh> newMesh);

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

private:
    void OnUpdate() override;

    std::unique_ptr<NavMesh> mesh;
    std::vector<Ref<NavMeshAgent>> agents;
};

}  // namespace engine
