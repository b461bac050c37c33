#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// Marks a pin, on the object that has its tag and the collider that launched bodies touch.
class PinEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PinEvent>& type);

    /// Plays the pin's effects and tells its `StrikeGroup`, if it has one.
    void Hit();

private:
    engine::ActionList OnHit;
};
