/*
 * Runs a unit's states as a graph of nodes and transitions. Enabling hands the shared components
 * to the states, then listens for triggers and raises the first one itself. Each trigger looks up
 * a target, leaves the current state and enters the target, all within the same call, so a state
 * that raises a trigger while it is entered or left nests another change. Frames and physics steps
 * go to the current state only.
 */
#include "units/ai/AiGraph.h"

#include "units/ai/AiStateAny.h"
#include "units/ai/AiStatePrevious.h"
#include "units/ai/AiTriggers.h"
#include "units/body/UnitAnimatorController.h"
#include "units/combat/TargetsRadar.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

namespace {

constexpr int MaxChainedChanges = 64;

}  // namespace

void AiGraph::AiTransition::Describe(TypeBuilder<AiTransition>& type) {
    type.Field("trigger", &AiTransition::trigger);
    type.Field("state", &AiTransition::state);
}

void AiGraph::AiNode::Describe(TypeBuilder<AiNode>& type) {
    type.Field("state", &AiNode::state);
    type.Field("transitions", &AiNode::transitions);
}

void AiGraph::Describe(TypeBuilder<AiGraph>& type) {
    type.Requires<NavAgent>();
    type.Requires<AiStatePrevious>();
    type.Requires<AiTriggers>();
    type.Requires<AiStateAny>();
    type.Field("radiusRadarEnter", &AiGraph::radiusRadarEnter);
    type.Field("radiusRadarExit", &AiGraph::radiusRadarExit);
    type.Field("aiNodes", &AiGraph::aiNodes).Hint("Граф состояний и переходов");
    type.Method("TransitionsEnable", &AiGraph::TransitionsEnable);
    type.Method("TransitionsDisable", &AiGraph::TransitionsDisable);
}

void AiGraph::Enable() {
    if (aiEnabled) return;
    anyState = GetComponent<AiStateAny>();
    previousState = GetComponent<AiStatePrevious>();
    aiTriggers = GetComponent<AiTriggers>();
    const Ref<NavAgent> navAgent = GetComponent<NavAgent>();
    const Ref<UnitAnimatorController> animator = GetComponentInChildren<UnitAnimatorController>();

    aiStates.clear();
    for (const Ref<AiState>& state : Owner().GetComponents<AiState>()) {
        // These two only stand for other states in the graph, so they are neither set up nor
        // initialised.
        if (state == anyState || state == previousState) continue;
        aiStates.push_back(state);
        state->aiTriggers = aiTriggers;
        state->navAgent = navAgent;
        state->unitAnimatorController = animator;
        state->radiusRadarEnter = radiusRadarEnter;
        state->radiusRadarExit = radiusRadarExit;
        state->Init();
    }

    transitionsEnabled = true;
    // Has to be set before the trigger below, which would otherwise be ignored.
    aiEnabled = true;
    aiTriggers->onTrigger.Add(this, &AiGraph::OnTrigger);
    // With no current state yet, only the any node can supply a target.
    OnTrigger(AiTriggerType::AiEnabled);
}

void AiGraph::Disable() {
    if (!aiEnabled) return;
    // Sent while the graph is still enabled, so a transition on it can enter a last state before
    // all of them are deinitialised.
    OnTrigger(AiTriggerType::AiDisabled);
    for (const Ref<AiState>& state : aiStates) state->Deinit();
    currentState = nullptr;
    lastState = nullptr;
    aiTriggers->onTrigger.Remove(this, &AiGraph::OnTrigger);
    aiEnabled = false;
}

void AiGraph::OnPhysicsStep() {
    if (aiEnabled && currentState) currentState->OnAiFixedUpdate();
}

void AiGraph::OnFrame() {
    if (aiEnabled && currentState) currentState->OnAiUpdate();
}

void AiGraph::OnTrigger(AiTriggerType trigger) {
    if (!aiEnabled) return;
    // Both switches are handled ahead of the check below; otherwise no trigger could turn
    // transitions on again.
    if (trigger == AiTriggerType::TransitionsEnable) return TransitionsEnable();
    if (trigger == AiTriggerType::TransitionsDisable) return TransitionsDisable();
    if (!transitionsEnabled) return;

    Ref<AiState> target = FindTarget(currentState, trigger);
    if (!target) target = FindTarget(anyState, trigger);
    // A transition to the state already running is skipped and does not restart it.
    if (target && target != currentState) ChangeState(target);
}

// The first match wins. A missing node, a missing transition and a transition without a state all
// give null, which sends the caller on to the any node.
Ref<AiState> AiGraph::FindTarget(Ref<AiState> from, AiTriggerType trigger) const {
    if (!from) return {};
    const auto node = std::ranges::find(aiNodes, from, &AiNode::state);
    if (node == aiNodes.end()) return {};
    const auto transition = std::ranges::find(node->transitions, trigger, &AiTransition::trigger);
    return transition != node->transitions.end() ? transition->state : nullptr;
}

void AiGraph::ChangeState(Ref<AiState> target) {
    const int position = ++chainedChanges;
    // The first 63 changes of a chain go through. The 64th is dropped with an error, and later
    // ones are dropped silently, so a chain logs once.
    if (position == MaxChainedChanges) Log::Error("{}: the states leave each other endlessly", Label());
    if (position >= MaxChainedChanges) return;

    // Only the outermost change resets the count, also when a state throws; a nested one doing so
    // would defeat the limit.
    struct ChainEnd {
        int* count;
        ~ChainEnd() {
            if (count) *count = 0;
        }
    } const chainEnd{position == 1 ? &chainedChanges : nullptr};
    LeaveAndEnter(target);
}

void AiGraph::LeaveAndEnter(Ref<AiState> target) {
    // Going from idle to attack makes idle the last state, so previous leads back to idle and a
    // second previous to attack.
    if (target == previousState) target = lastState;
    // Both fields are set before any state is called, so that a trigger raised from there starts
    // from the new state.
    lastState = currentState;
    currentState = target;

    // Each call may change the state again, so the two fields are read afresh after it.
    if (lastState) {
        lastState->OnStateExit(currentState);
        // The state may have disabled the graph, which clears both fields.
        if (lastState) lastState->OnStateExitFX.Invoke();
    }
    if (currentState) {
        currentState->OnStateEnter(lastState);
        if (currentState) currentState->OnStateEnterFX.Invoke();
    }
}
