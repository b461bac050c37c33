#pragma once

#include "engine/scene/Component.h"

/// Flies straight on until its trigger meets something or its time is up. Either end is reported alike.
class Bullet final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Bullet>& type);

    engine::Event<Bullet&> OnTrigger;

    /// Aims at where the target is now and starts the bullet's time.
    void Fire(const engine::GameObject& target);

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& /*other*/) override { TriggerBullet(); }

    void TriggerBullet();

    float speed = 3;
    float lifeTime = 10;
    engine::Vec3 targetCenterOffset{0, 0.6f, 0};
};
