#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// Rests until something touches it, and then plays its effect, once.
class Hydrant final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Hydrant>& type);

private:
    void OnCreate() override;
    void OnContact(engine::Collider& other) override;

    engine::ActionList OnFirstCollision;
};
