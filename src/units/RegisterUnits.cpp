/*
 * Enters the component classes of units in the type registry, in groups for the state machine, its
 * states, its observers, combat with navigation, and the body. A new unit component needs both its
 * include and a place in one of these lists.
 */
#include "units/RegisterUnits.h"

#include "units/ai/AiAgent.h"
#include "units/ai/AiGraph.h"
#include "units/ai/AiRoute.h"
#include "units/ai/AiStateAny.h"
#include "units/ai/AiStatePrevious.h"
#include "units/ai/AiTriggers.h"
#include "units/ai/AiTriggersSettings.h"
#include "units/ai/observers/AiObserverAlert.h"
#include "units/ai/observers/AiObserverDamage.h"
#include "units/ai/observers/AiObserverKill.h"
#include "units/ai/observers/AiObserverRange.h"
#include "units/ai/states/AiStateAttack.h"
#include "units/ai/states/AiStateBite.h"
#include "units/ai/states/AiStateChase.h"
#include "units/ai/states/AiStateDie.h"
#include "units/ai/states/AiStateEat.h"
#include "units/ai/states/AiStateEscape.h"
#include "units/ai/states/AiStateFly.h"
#include "units/ai/states/AiStateIdle.h"
#include "units/ai/states/AiStateIdleZombie.h"
#include "units/ai/states/AiStateInactive.h"
#include "units/ai/states/AiStateMutation.h"
#include "units/ai/states/AiStatePatrol.h"
#include "units/ai/states/AiStateRoute.h"
#include "units/body/AnimationOverrider.h"
#include "units/body/Ragdoll.h"
#include "units/body/SoudsOverrider.h"
#include "units/body/UnitAnimatorController.h"
#include "units/body/UnitCenter.h"
#include "units/combat/AttackController.h"
#include "units/combat/Bullet.h"
#include "units/combat/Hitpoints.h"
#include "units/combat/TargetsRadar.h"
#include "units/combat/Weapon.h"
#include "units/combat/WeaponRanged.h"
#include "units/navigation/NavAgent.h"

void RegisterUnits(engine::TypeRegistry& types) {
    // `AiGraph` requires `AiStateAny`, `AiStatePrevious`, `AiTriggers` and `NavAgent` beside it,
    // so these four have to stay registered along with it. Its nested node and transition types
    // are not listed, though they describe their own fields.
    types.Add<AiAgent, AiGraph, AiRoute, AiStateAny, AiStatePrevious, AiTriggers, AiTriggersSettings>();
    // The states that a graph's nodes can name. The two special ones, any and previous, are in the
    // list above because the graph treats them as markers and does not initialise them.
    types
        .Add<AiStateAttack, AiStateBite, AiStateChase, AiStateDie, AiStateEat, AiStateEscape, AiStateFly,
             AiStateIdle, AiStateIdleZombie, AiStateInactive, AiStateMutation, AiStatePatrol, AiStateRoute>();
    types.Add<AiObserverAlert, AiObserverDamage, AiObserverKill, AiObserverRange>();
    types.Add<AttackController, Bullet, Hitpoints, TargetsRadar, Weapon, WeaponRanged, NavAgent>();
    types.Add<AnimationOverrider, Ragdoll, SoudsOverrider, UnitAnimatorController, UnitCenter>();
}
