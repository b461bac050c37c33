#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

class AiTriggers;
class NavAgent;
class TargetsRadar;
class UnitAnimatorController;

/// One state of a unit's `AiGraph`, on the same object. A state with timed behaviour starts a routine when it
/// is entered and stops its routines when it is left; where the unit goes next is the graph's data.
class AiState : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AiState>& type);

    /// Once each time the graph is switched on, with the references below already set.
    virtual void Init() {}
    virtual void Deinit() {}
    /// May raise a trigger, which changes the state again before the call returns.
    virtual void OnStateEnter(engine::Ref<AiState> /*previousState*/) {}
    virtual void OnStateExit(engine::Ref<AiState> /*newState*/) {}
    virtual void OnAiUpdate() {}
    virtual void OnAiFixedUpdate() {}

    engine::Ref<AiTriggers> aiTriggers;
    engine::Ref<NavAgent> navAgent;
    engine::Ref<UnitAnimatorController> unitAnimatorController;
    engine::Ref<TargetsRadar> radiusRadarEnter;
    engine::Ref<TargetsRadar> radiusRadarExit;

    engine::ActionList OnStateEnterFX;
    engine::ActionList OnStateExitFX;

protected:
    /// Reports that the state's work is done.
    void RaiseExit();
    /// Lasts at least one frame, so that a loop of moves that fail at once cannot spin.
    engine::Routine WaitForAgent();
    /// Takes the unit out of the fight for good and plays its death.
    void FallDead();
    /// For a state that resizes the graph's entry radar on entry, and the exit radar too when `exitToo`.
    void CheckRadars(std::vector<std::string>& findings, bool exitToo) const;
};
