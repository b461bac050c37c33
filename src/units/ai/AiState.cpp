/*
 * Helpers shared by the concrete states. They work through the references held by the base class,
 * so those must be set before a state is entered. A finished state only raises a trigger on the
 * unit's bus and does not choose its successor itself.
 */
#include "units/ai/AiState.h"

#include "engine/scene/Layers.h"
#include "units/ai/AiGraph.h"
#include "units/ai/AiTriggers.h"
#include "units/body/UnitAnimatorController.h"
#include "units/combat/TargetsRadar.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

void AiState::Describe(TypeBuilder<AiState>& type) {
    type.Field("OnStateEnterFX", &AiState::OnStateEnterFX);
    type.Field("OnStateExitFX", &AiState::OnStateExitFX);
}

void AiState::RaiseExit() {
    aiTriggers->InvokeTrigger(AiTriggerType::AiStateExit);
}

Routine AiState::WaitForAgent() {
    do {
        co_await NextFrame{};
    } while (navAgent->IsBusy());
}

void AiState::FallDead() {
    Owner().SetLayer(Layers::Named("DeadUnit"));
    // Radars sit on objects of their own below the unit, so each of those objects is switched off
    // while the unit's own object stays active.
    for (const Ref<TargetsRadar>& radar : Owner().GetComponentsInChildren<TargetsRadar>()) {
        radar->Owner().SetActive(false);
    }
    navAgent->Enable(false);
    unitAnimatorController->Die();
}

void AiState::CheckRadars(std::vector<std::string>& findings, bool exitToo) const {
    const Ref<AiGraph> graph = GetComponent<AiGraph>();
    // With no graph beside the state there are no radar references to inspect, so nothing is
    // reported here.
    if (!graph) return;
    if (!graph->radiusRadarEnter) findings.push_back("the graph's radiusRadarEnter must be set");
    if (exitToo && !graph->radiusRadarExit) findings.push_back("the graph's radiusRadarExit must be set");
}
