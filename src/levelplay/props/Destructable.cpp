/*
 * Turns the death event of the required `Hitpoints` into a delayed effect. The wait runs in a
 * routine, so the event returns at once. `Disable` takes no part in that chain and is offered to
 * data as a method.
 */
#include "levelplay/props/Destructable.h"

#include "engine/scene/Layers.h"
#include "units/combat/Hitpoints.h"

using namespace engine;

void Destructable::Describe(TypeBuilder<Destructable>& type) {
    type.Requires<Hitpoints>();
    type.Field("destructDelay", &Destructable::destructDelay);
    type.Field("OnDestructFX", &Destructable::OnDestructFX);
    type.Method("Disable", &Destructable::Disable);
}

void Destructable::Disable() {
    Owner().SetLayer(Layers::Named("DeadUnit"));
}

void Destructable::OnStart() {
    GetComponent<Hitpoints>()->OnDie.Add(this, &Destructable::OnDestruct);
}

void Destructable::OnDestruct() {
    StartRoutine(PlayEffectLater());
}

Routine Destructable::PlayEffectLater() {
    co_await WaitSeconds{destructDelay};
    OnDestructFX.Invoke();
}
