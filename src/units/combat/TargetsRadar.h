#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "units/combat/TargetPlaces.h"

namespace engine {
class SphereCollider;
}

/// Lists the bodies inside the trigger sphere on its object. Only the layer matrix decides what counts; the
/// queries skip an object that is gone.
class TargetsRadar : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TargetsRadar>& type);

    engine::Event<engine::Ref<engine::GameObject>> OnTargetEnter;
    engine::Event<engine::Ref<engine::GameObject>> OnTargetExit;

    /// In the order of entry.
    const std::vector<engine::Ref<engine::GameObject>>& TargetsInRadius() const { return targetsInRadius; }

    float Radius() const;
    /// The list follows at the next physics step.
    void SetRadius(float radius);

    bool HasAnyTarget() const;
    bool HasTarget(engine::Ref<engine::GameObject> object) const;
    /// The earliest of equally near ones; empty when there is none.
    engine::Ref<engine::GameObject> GetNearestTarget() const;
    /// The target layers, 7 to 15, that meet this radar's layer.
    engine::LayerMask GetTargetsLayerMask() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void TryAddTarget(engine::Ref<engine::GameObject> object);
    void TryRemoveTarget(engine::Ref<engine::GameObject> object);

private:
    std::vector<engine::Ref<engine::GameObject>> targetsInRadius;
    /// The same targets, for a look through the shared places.
    TargetRanks ranks;
    std::uint64_t nextRank = 0;
    /// Where the last nearest one was; it speeds the next look.
    mutable float nearestHint = 4;
    engine::Ref<engine::SphereCollider> _collider;
};
