#pragma once

#include <array>
#include <vector>

#include "engine/physics/detail/BoundsGrid.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/detail/NoticeQueue.h"

namespace engine {

/// Finds what lies in each trigger after a step, and reports the difference from the step before. It tests
/// the shapes directly: Bullet's overlap lists are both slower and less exact for triggers as wide as a
/// level. While the colliders around a trigger stay near where they were, it tests only those near its edge:
/// the others cannot have crossed it.
class TriggerTracker {
public:
    TriggerTracker(const ColliderSet& colliders, NoticeQueue& notices)
        : colliders(colliders), notices(notices) {}

    /// Follows the trigger until a step finds it switched off.
    void Watch(Collider& trigger);
    /// Reports, inside the call, the exits of a collider that is being destroyed.
    void Forget(Collider& collider);
    void Update();

private:
    /// A collider of a layer, by its place among the layer's colliders.
    struct LayerPlace {
        std::uint32_t layer;
        std::uint32_t index;
    };

    /// What a step reads of every trigger comes first.
    struct TriggerWatch {
        Ref<Collider> trigger;
        std::uint32_t serial = 0;
        /// The trigger's place among the colliders of its own layer, as it was sorted.
        std::uint32_t ownIndex = 0;
        /// The update that last sorted the colliders around the trigger by where they lay; 0 before the
        /// first. The sorting holds while no layer involved has settled anew since.
        std::uint64_t sortedAt = 0;
        /// Those that may have crossed the edge, by layer and in their order.
        std::vector<LayerPlace> nearEdge;
        /// Sorted serial numbers of those near the edge that were inside after the last update.
        std::vector<std::uint32_t> edgeInside;
        /// Sorted serial numbers of the colliders that cannot have left.
        std::vector<std::uint32_t> surelyInside;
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
        /// The bounds of the probe before, kept for the colliders that have not moved since.
        std::vector<Bounds> lastBounds;
        /// Whether each collider stood still since the step before, with the bounds it had then.
        std::vector<bool> asBefore;
        std::vector<Sweep> sweeps;
        /// Numbers the bounds in their order.
        BoundsGrid grid;
        BoundsColumns columns;
        /// The bounds as the layer last settled, each outer radius that of the shape alone. A layer settles
        /// anew when a collider comes or goes, changes its size, body or kind, or strays far from its anchor.
        std::vector<Bounds> anchors;
        /// The update at which the layer last settled.
        std::uint64_t anchoredAt = 0;
    };

    /// Whether the collider has neither moved nor changed since the step before, when it was measured as the
    /// `index`th of `lastBounds`, at rest.
    static bool IsStill(const Collider& collider, const std::vector<Bounds>& lastBounds, std::size_t index);
    /// The layer's colliders as this step left them, measured at the first call, and settled anew if they
    /// have strayed.
    const LayerProbes& Probe(int layer);
    /// The same, with the grid sorted.
    const LayerProbes& ProbeWithGrid(int layer);
    /// The same, with the columns filled.
    const LayerProbes& ProbeWithColumns(int layer);
    /// Puts into `found` what lies in the trigger. Returns false if that is the same as after the last
    /// update, and then leaves in `found` only part of it.
    bool FindInside(TriggerWatch& watch);
    /// Tests every collider near the trigger. Returns the trigger's place in its layer.
    std::uint32_t FindAnew(const Collider& trigger);
    /// Adds the colliders of the layer that `self` meets to `found`, in their order, looking at every one.
    void FindAmongAll(const Bounds& self, const Sweep& sweep, int layer);
    /// Tests only those near the edge; the rest is as sorted. Returns false if none crossed it.
    bool FindNearEdge(TriggerWatch& watch);
    /// Sorts the colliders by where the layers settled: surely inside, near the edge, or surely outside.
    /// Call after `FindAnew`, which grids the layers.
    void SortByEdge(TriggerWatch& watch, std::uint32_t ownIndex);
    /// The exact test of one collider of `others` against the trigger `self`.
    static bool Holds(const Bounds& self, const Sweep& sweep, const LayerProbes& others, std::size_t index);
    void ReportChanges(const TriggerWatch& watch);

    const ColliderSet& colliders;
    NoticeQueue& notices;
    /// By serial number, the order in which the triggers report.
    std::vector<TriggerWatch> watches;
    /// Counts the calls of `Update`.
    std::uint64_t updates = 0;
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
