#pragma once

#include "units/ai/AiState.h"
#include "units/ai/AiTriggerType.h"

/// A unit's state machine. A trigger changes the state inside the call that raised it, by the current state's
/// own transition or, failing that, by that of the `AiStateAny` node, whose `AiEnabled` transition also
/// chooses the first state.
class AiGraph final : public engine::Component {
public:
    struct AiTransition {
        static void Describe(engine::TypeBuilder<AiTransition>& type);

        AiTriggerType trigger = AiTriggerType::AiEnabled;
        engine::Ref<AiState> state;
    };

    struct AiNode {
        static void Describe(engine::TypeBuilder<AiNode>& type);

        engine::Ref<AiState> state;
        std::vector<AiTransition> transitions;
    };

    static void Describe(engine::TypeBuilder<AiGraph>& type);

    bool AiEnabled() const { return aiEnabled; }
    engine::Ref<AiState> CurrentState() const { return currentState; }

    void Enable();
    /// Forgets the current state without leaving it, so its routines keep running.
    void Disable();

    void TransitionsEnable() { transitionsEnabled = true; }
    /// Triggers that come meanwhile are dropped, not kept.
    void TransitionsDisable() { transitionsEnabled = false; }

private:
    /// Checks that the radars it resizes are set.
    friend class AiState;

    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override { Disable(); }

    void OnTrigger(AiTriggerType trigger);
    engine::Ref<AiState> FindTarget(engine::Ref<AiState> from, AiTriggerType trigger) const;
    /// Changes state unless the changes nested in one another have run away.
    void ChangeState(engine::Ref<AiState> target);
    void LeaveAndEnter(engine::Ref<AiState> target);

    engine::Ref<TargetsRadar> radiusRadarEnter;
    engine::Ref<TargetsRadar> radiusRadarExit;
    std::vector<AiNode> aiNodes;

    bool aiEnabled = false;
    bool transitionsEnabled = true;
    engine::Ref<AiState> currentState;
    engine::Ref<AiState> lastState;
    engine::Ref<AiState> anyState;
    engine::Ref<AiState> previousState;
    engine::Ref<AiTriggers> aiTriggers;
    std::vector<engine::Ref<AiState>> aiStates;
    /// The changes begun since the outermost one that is still running, that one included.
    int chainedChanges = 0;
};
