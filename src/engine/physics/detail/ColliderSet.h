#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/ColliderCells.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Numbers every collider from its creation to its destruction, and lists the enabled ones by layer.
class ColliderSet {
public:
    /// Returns the collider's serial number.
    std::uint32_t Enrol(Collider& collider);
    void Forget(const Collider& collider) { bySerial.erase(collider.serial); }
    Ref<Collider> Find(std::uint32_t serial) const;

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// In the order of their serial numbers.
    const std::vector<Ref<Collider>>& On(int layer) const { return byLayer[layer]; }

    /// Its object moved, or its volume changed: the triggers and the sphere queries place it anew.
    void Moved(Collider& collider) {
        collider.needsProbe = true;
        cells.Moved(collider);
    }

    /// Calls `visit(Collider&)` for every collider on `layers` whose reach may meet the sphere, and for some
    /// others, in no particular order; `visit` must not switch colliders on or off, nor move them.
    template <class F>
    void VisitNear(LayerMask layers, Vec3 center, float radius, F&& visit) {
        cells.VisitNear(center, radius, [&](Collider& collider) {
            if (layers.Contains(collider.joinedLayer)) visit(collider);
        });
    }

    /// Calls `visit(Collider&)`, which must not switch colliders on or off.
    template <class F>
    void Visit(LayerMask layers, F&& visit) const {
        for (int layer = 0; layer < Layers::Count; ++layer) {
            if (!layers.Contains(layer)) continue;
            for (const Ref<Collider>& collider : byLayer[layer]) visit(*collider);
        }
    }

private:
    std::vector<Ref<Collider>>::iterator PlaceOf(const Collider& collider);

    std::uint32_t lastSerial = 0;
    std::unordered_map<std::uint32_t, Ref<Collider>> bySerial;
    std::array<std::vector<Ref<Collider>>, Layers::Count> byLayer;
    ColliderCells cells;
};

}  // namespace engine
