/*
 * Keeps one navigation mesh and the agents that walk it. Each frame with a mesh and passing time,
 * the agents run BeforeMove, the mesh's crowd advances once for all of them, and then they run
 * AfterMove.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::SetMesh(std::unique_ptr<NavMesh> newMesh) {
    // The agents leave while the old mesh still exists, since the assignment destroys it, and
    // enter once its successor is in place.
    for (const Ref<NavMeshAgent>& agent : agents) agent->LeaveMesh();
    mesh = std::move(newMesh);
    for (const Ref<NavMeshAgent>& agent : agents) agent->EnterMesh();
}

void Navigation::Add(NavMeshAgent& agent) {
    agents.push_back(agent);
    agent.EnterMesh();
}

void Navigation::Remove(NavMeshAgent& agent) {
    agent.LeaveMesh();
    std::erase(agents, Ref(agent));
}

void Navigation::OnUpdate() {
    const float delta = Time::Delta();
    if (!mesh || delta <= 0) return;
    for (const Ref<NavMeshAgent>& agent : agents) agent->BeforeMove(delta);
    mesh->Crowd().update(delta, nullptr);
    for (const Ref<NavMeshAgent>& agent : agents) agent->AfterMove(delta);
}

}  // namespace engine
