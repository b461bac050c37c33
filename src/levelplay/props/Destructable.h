#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// A prop that units attack: plays its break effect a while after its `Hitpoints` reach 0.
class Destructable final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Destructable>& type);

    /// Moves the prop to the layer of the fallen, out of every radar's sight.
    void Disable();

private:
    void OnStart() override;

    void OnDestruct();
    engine::Routine PlayEffectLater();

    float destructDelay = 1;
    engine::ActionList OnDestructFX;
};
