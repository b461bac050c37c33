#pragma once

#include "engine/scene/Component.h"

/// Sits on a launched body: knocks down the pins whose triggers it enters and breaks the pre-broken objects
/// it touches.
class RagdollActivator final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RagdollActivator>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnContact(engine::Collider& other) override;

    void CopyTo(engine::GameObject& object) const;

    bool _isDuplicateRecurse = false;
    int _addForce = 10;
    float _addUpForce = 10;
    int _addTorque = 10;
};
