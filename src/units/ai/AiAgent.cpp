/*
 * Remembers which graph the unit runs and makes sure the old one is off before another starts.
 */
#include "units/ai/AiAgent.h"

#include "units/ai/AiGraph.h"

using namespace engine;

void AiAgent::Describe(TypeBuilder<AiAgent>& type) {
    type.Field("enableOnAwake", &AiAgent::enableOnAwake).Hint("Инициализировать при запуске");
    type.Method("Enable", &AiAgent::Enable);
    type.Method("Disable", &AiAgent::Disable);
}

void AiAgent::OnCreate() {
    if (enableOnAwake) Enable(GetComponent<AiGraph>());
}

void AiAgent::Enable(Ref<AiGraph> aiGraph) {
    // Without a graph the call changes nothing, and one already running goes on.
    if (!aiGraph) return;
    // Enabling the running graph again does not restart it, since `AiGraph::Enable` returns early.
    if (currentAiGraph != aiGraph) Disable();
    currentAiGraph = aiGraph;
    aiGraph->Enable();
}

void AiAgent::Disable() {
    if (currentAiGraph) currentAiGraph->Disable();
}
