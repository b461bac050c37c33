#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Explodes at every touch of a launched body. Whether it then disappears is up to `OnExplosion`.
class Barrel final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Barrel>& type);

private:
    void OnContact(engine::Collider& other) override;

    void KnockDownAndBreak(engine::Vec3 center) const;
    void ThrowBodies(engine::Vec3 center) const;

    int _explosionForce = 10;
    int _explosionRadius = 10;
    /// Where pins are knocked down and pre-broken objects broken. Bodies are thrown on every layer.
    engine::LayerMask _explosionMask;
    engine::ActionList OnExplosion;
};
