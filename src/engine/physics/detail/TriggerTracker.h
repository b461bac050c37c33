#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/physics/detail/BoundsGrid.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/detail/NoticeQueue.h"

namespace engine {

/// Finds what lies in each trigger after a step, and reports the difference from the step before. It tests
/// the shapes directly: Bullet's overlap lists are both slower and less exact for triggers as wide as a
/// level.
class TriggerTracker {
public:
    TriggerTracker(const ColliderSet& colliders, NoticeQueue& notices)
        : colliders(colliders), notices(notices) {}

    /// Follows the trigger until a step finds it switched off.
    void Watch(Collider& trigger) { watches[trigger.serial].trigger = trigger; }
    /// Reports, inside the call, the exits of a collider that is being destroyed.
    void Forget(Collider& collider);
    void Update();

private:
    struct TriggerWatch {
        Ref<Collider> trigger;
        /// Sorted serial numbers. Of two triggers, the older lists the younger.
        std::vector<std::uint32_t> inside;
    };

    /// The little that settles nearly every pair, packed for the innermost loop.
    struct Bounds {
        Vec3 center;
        /// Covers the whole way that the collider came in this step.
        float outerRadius;
        float innerRadius;
        std::uint32_t serial;
        std::uint32_t bodyId;
        /// Of two triggers, the older lists the younger: the latest serial of a trigger that lists this one.
        std::uint32_t lastListingSerial;
    };

    /// A collider's way through this step.
    struct Sweep {
        bool Meets(const Sweep& other) const;
        Shape At(float fraction) const;

        Shape from;
        Shape to;
    };

    /// The bounds again, field by field and padded to whole blocks, for a look at all of them a block at a
    /// time.
    struct BoundsColumns {
        void Fill(const std::vector<Bounds>& bounds);

        std::vector<std::uint32_t> serial;
        std::vector<float> x, y, z, outerRadius, innerRadius;
        std::vector<std::uint32_t> bodyId;
        std::vector<std::uint32_t> lastListingSerial;
    };

    struct LayerProbes {
        std::vector<Bounds> bounds;
        std::vector<Sweep> sweeps;
        /// Numbers the bounds in their order.
        BoundsGrid grid;
        BoundsColumns columns;
    };

    /// The layer's colliders as this step left them, measured at the first call.
    const LayerProbes& Probe(int layer);
    /// The same, with the grid sorted.
    const LayerProbes& ProbeWithGrid(int layer);
    /// The same, with the columns filled.
    const LayerProbes& ProbeWithColumns(int layer);
    void FindInside(const Collider& trigger);
    /// Adds the colliders of the layer that `self` meets to `found`, in their order, looking at every one.
    void FindAmongAll(const Bounds& self, const Sweep& sweep, int layer);
    void ReportChanges(const TriggerWatch& watch);

    const ColliderSet& colliders;
    NoticeQueue& notices;
    std::map<std::uint32_t, TriggerWatch> watches;
    std::array<LayerProbes, Layers::Count> probes;
    LayerMask probed;
    LayerMask gridded;
    LayerMask columned;
    std::vector<std::uint32_t> found;
    /// Of each collider in a look at a whole layer: 0 apart, 1 to be tested exactly, 2 inside.
    std::vector<std::int32_t> verdicts;
    std::vector<std::uint32_t> changed;
};

}  // namespace engine
