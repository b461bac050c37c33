#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

/// A collider that gets further in one step was put there, and touched nothing on the way.
constexpr float LongestSweep = 2;
constexpr float MostPosesPerSweep = 16;

/// A layer stays settled while each collider stays this near its anchor.
constexpr float Wander = 0.5f;
/// Keeps a sure verdict clear of the rounding of the exact tests, which stays below it within ten kilometres
/// of the origin.
constexpr float Margin = 0.01f;

/// How many colliders ahead a probe asks for memory, and how much it asks for: about a collider's size.
constexpr std::size_t ProbeAhead = 4;
constexpr std::size_t ColliderBytes = 256;

/// A block of colliders in the look at a whole layer: vectors of the compiler's own (GCC's and Clang's).
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Serials = std::uint32_t __attribute__((vector_size(16)));
constexpr std::size_t Block = sizeof(Floats) / sizeof(float);
static_assert(Block == 4);

template <class Lanes, class T>
Lanes LoadBlock(const std::vector<T>& column, std::size_t first) {
    Lanes lanes;
    std::memcpy(&lanes, column.data() + first, sizeof lanes);
    return lanes;
}

}  // namespace

Shape TriggerTracker::Sweep::At(float fraction) const {
    return {glm::mix(from.center, to.center, fraction), Nlerp(from.rotation, to.rotation, fraction), to.core,
            to.radius};
}

bool TriggerTracker::Sweep::Meets(const Sweep& other) const {
    if (to.Overlaps(other.to)) return true;
    const float travel = glm::distance(to.center - from.center, other.to.center - other.from.center);
    const float stride = (to.InnerRadius() + other.to.InnerRadius()) / 3;
    const float poses = travel > stride ? glm::min(glm::ceil(travel / stride), MostPosesPerSweep) : 1;
    for (float pose = 1; pose < poses; ++pose) {
        if (At(pose / poses).Overlaps(other.At(pose / poses))) return true;
    }
    return false;
}

void TriggerTracker::Watch(Collider& trigger) {
    const auto place = std::ranges::lower_bound(watches, trigger.serial, {}, &TriggerWatch::serial);
    if (place == watches.end() || place->serial != trigger.serial) {
        watches.insert(place, {.trigger = trigger, .serial = trigger.serial});
    } else {
        place->trigger = trigger;
    }
}

void TriggerTracker::Forget(Collider& collider) {
    const auto own = std::ranges::lower_bound(watches, collider.serial, {}, &TriggerWatch::serial);
    if (own != watches.end() && own->serial == collider.serial) {
        for (const std::uint32_t serial : own->inside) {
            notices.Add(Hook::TriggerExit, collider, colliders.Find(serial));
        }
        watches.erase(own);
    }
    // A collider that no trigger has ever measured lies in none.
    if (collider.wasProbed) {
        for (TriggerWatch& watch : watches) {
            const auto place = std::ranges::lower_bound(watch.inside, collider.serial);
            if (place == watch.inside.end() || *place != collider.serial) continue;
            watch.inside.erase(place);
            notices.Add(Hook::TriggerExit, watch.trigger, collider);
        }
    }
    notices.DeliverExitsOf(collider);
}

void TriggerTracker::Update() {
    ++updates;
    probed = {};
    gridded = {};
    columned = {};
    // In order, and keeping those still on.
    auto kept = watches.begin();
    for (auto it = watches.begin(); it != watches.end(); ++it) {
        TriggerWatch& watch = *it;
        const bool isOn = watch.trigger->joined && watch.trigger->isTrigger;
        found.clear();
        const bool mayHaveChanged = !isOn || FindInside(watch);
        if (mayHaveChanged && found != watch.inside) {
            ReportChanges(watch);
            watch.inside = found;
        }
        if (!isOn) continue;
        if (kept != it) *kept = std::move(watch);
        ++kept;
    }
    watches.erase(kept, watches.end());
}

bool TriggerTracker::IsStill(const Collider& collider, const std::vector<Bounds>& lastBounds,
                             std::size_t index) {
    if (collider.needsProbe || collider.sweepStep != Time::StepCount() || index >= lastBounds.size())
        return false;
    // A body that is gone sends no notice, not even to the colliders that it keeps outside its own branch.
    const Bounds& last = lastBounds[index];
    const bool hadBody = last.bodyId != collider.GetHandle().index;
    return last.serial == collider.serial && hadBody == static_cast<bool>(collider.body);
}

const TriggerTracker::LayerProbes& TriggerTracker::Probe(int layer) {
    LayerProbes& result = probes[layer];
    if (probed.Contains(layer)) return result;
    probed.bits |= LayerMask::Of(layer).bits;
    std::swap(result.bounds, result.lastBounds);
    result.bounds.clear();
    result.sweeps.clear();
    result.asBefore.clear();

    const std::vector<Ref<Collider>>& listed = colliders.On(layer);
    bool isSettled = result.anchors.size() == listed.size();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The colliders and their objects lie all over memory: ask for those a few places on, first the
        // colliders, then, once a collider has come, the object of one that is to be measured.
        if (i + 2 * ProbeAhead < listed.size()) {
            if (const Collider* later = listed[i + 2 * ProbeAhead].Get()) {
                for (std::size_t offset = 0; offset < ColliderBytes; offset += 64)
                    __builtin_prefetch(reinterpret_cast<const char*>(later) + offset);
            }
        }
        if (i + ProbeAhead < listed.size()) {
            const Collider* later = listed[i + ProbeAhead].Get();
            if (later && later->needsProbe) later->Owner().PrefetchPoses();
        }
        Collider& collider = *listed[i];
        float shapeOuterRadius = 0;
        if (IsStill(collider, result.lastBounds, i)) {
            // Where it was the step before, and at rest then too: the same bounds, swept nowhere.
            result.bounds.push_back(result.lastBounds[i]);
            result.sweeps.push_back({collider.lastSeen, collider.lastSeen});
            result.asBefore.push_back(true);
            shapeOuterRadius = result.bounds.back().outerRadius;
        } else {
            const Shape now = collider.WorldShape();
            const float travel = glm::distance(collider.lastSeen.center, now.center);
            const bool isSwept = collider.sweepStep == Time::StepCount() && travel <= LongestSweep;
            const Object::Handle owner = collider.body ? collider.body->GetHandle() : collider.GetHandle();
            shapeOuterRadius = now.OuterRadius();
            result.bounds.push_back({now.center, shapeOuterRadius + (isSwept ? travel : 0), now.InnerRadius(),
                                     collider.serial, owner.index,
                                     collider.isTrigger ? collider.serial : UINT32_MAX});
            result.sweeps.push_back({isSwept ? collider.lastSeen : now, now});
            result.asBefore.push_back(false);
            collider.lastSeen = now;
            collider.wasProbed = true;
            // Bounds stretched over a way must be measured again, even if the collider stops.
            collider.needsProbe = isSwept && travel > 0;
        }
        collider.sweepStep = Time::StepCount() + 1;
        const Bounds& bounds = result.bounds.back();

        if (!isSettled) continue;
        const Bounds& anchor = result.anchors[i];
        isSettled = anchor.serial == bounds.serial && anchor.bodyId == bounds.bodyId &&
                    anchor.lastListingSerial == bounds.lastListingSerial &&
                    anchor.innerRadius == bounds.innerRadius && anchor.outerRadius == shapeOuterRadius &&
                    SquaredLength(bounds.center - anchor.center) <= Wander * Wander;
    }
    if (!isSettled) {
        result.anchors.clear();
        for (std::size_t i = 0; i < result.bounds.size(); ++i) {
            const Bounds& bounds = result.bounds[i];
            result.anchors.push_back({bounds.center, result.sweeps[i].to.OuterRadius(), bounds.innerRadius,
                                      bounds.serial, bounds.bodyId, bounds.lastListingSerial});
        }
        result.anchoredAt = updates;
    }
    return result;
}

const TriggerTracker::LayerProbes& TriggerTracker::ProbeWithGrid(int layer) {
    LayerProbes& result = probes[layer];
    Probe(layer);
    if (gridded.Contains(layer)) return result;
    gridded.bits |= LayerMask::Of(layer).bits;
    result.grid.Clear();
    for (const Bounds& bounds : result.bounds) result.grid.Add(bounds.center, bounds.outerRadius);
    result.grid.Seal();
    return result;
}

const TriggerTracker::LayerProbes& TriggerTracker::ProbeWithColumns(int layer) {
    LayerProbes& result = probes[layer];
    Probe(layer);
    if (columned.Contains(layer)) return result;
    columned.bits |= LayerMask::Of(layer).bits;
    result.columns.Fill(result.bounds);
    return result;
}

void TriggerTracker::BoundsColumns::Fill(const std::vector<Bounds>& bounds) {
    const std::size_t padded = (bounds.size() + Block - 1) / Block * Block;
    for (auto* column : {&x, &y, &z, &outerRadius, &innerRadius}) column->assign(padded, 0);
    for (auto* column : {&serial, &bodyId, &lastListingSerial}) column->assign(padded, 0);
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        serial[i] = bounds[i].serial;
        x[i] = bounds[i].center.x;
        y[i] = bounds[i].center.y;
        z[i] = bounds[i].center.z;
        outerRadius[i] = bounds[i].outerRadius;
        innerRadius[i] = bounds[i].innerRadius;
        bodyId[i] = bounds[i].bodyId;
        lastListingSerial[i] = bounds[i].lastListingSerial;
    }
}

void TriggerTracker::FindAmongAll(const Bounds& self, const Sweep& sweep, int layer) {
    const LayerProbes& others = ProbeWithColumns(layer);
    const BoundsColumns& columns = others.columns;
    // The tests of `FindInside`, but the exact one, a block at a time and without a branch.
    verdicts.resize(columns.x.size());
    const Floats centerX = Floats{} + self.center.x;
    const Floats centerY = Floats{} + self.center.y;
    const Floats centerZ = Floats{} + self.center.z;
    const Floats ownOuterRadius = Floats{} + self.outerRadius;
    const Floats ownInnerRadius = Floats{} + self.innerRadius;
    const Serials ownBodyId = Serials{} + self.bodyId;
    const Serials ownSerial = Serials{} + self.serial;
    std::int32_t* verdict = verdicts.data();
    for (std::size_t i = 0; i < verdicts.size(); i += Block) {
        const Floats dx = LoadBlock<Floats>(columns.x, i) - centerX;
        const Floats dy = LoadBlock<Floats>(columns.y, i) - centerY;
        const Floats dz = LoadBlock<Floats>(columns.z, i) - centerZ;
        const Floats squaredDistance = dx * dx + dy * dy + dz * dz;
        const Floats outer = ownOuterRadius + LoadBlock<Floats>(columns.outerRadius, i);
        const Floats inner = ownInnerRadius + LoadBlock<Floats>(columns.innerRadius, i);
        // A comparison gives -1 where it holds and 0 where it does not.
        const Ints isNear = ~(squaredDistance > outer * outer);
        const Ints isListed = (LoadBlock<Serials>(columns.bodyId, i) != ownBodyId) &
                              (LoadBlock<Serials>(columns.lastListingSerial, i) >= ownSerial);
        const Ints blockVerdict = isNear & isListed & (1 - (squaredDistance <= inner * inner));
        std::memcpy(verdict + i, &blockVerdict, sizeof blockVerdict);
    }
    const std::size_t count = others.bounds.size();
    const std::size_t earlier = found.size();
    found.resize(earlier + count);
    std::uint32_t* next = found.data() + earlier;
    for (std::size_t first = 0; first < count; first += Block) {
        const std::size_t end = std::min(first + Block, count);
        // All four inside, as for most of a wide radar's list.
        if (end - first == Block &&
            (verdict[first] & verdict[first + 1] & verdict[first + 2] & verdict[first + 3]) == 2) {
            std::memcpy(next, &columns.serial[first], Block * sizeof *next);
            next += Block;
            continue;
        }
        for (std::size_t i = first; i < end; ++i) {
            *next = columns.serial[i];
            next += verdict[i] == 2 || (verdict[i] == 1 && sweep.Meets(others.sweeps[i]));
        }
    }
    found.resize(next - found.data());
}

bool TriggerTracker::Holds(const Bounds& self, const Sweep& sweep, const LayerProbes& others,
                           std::size_t index) {
    const Bounds& other = others.bounds[index];
    const float squaredDistance = SquaredLength(other.center - self.center);
    const float outer = self.outerRadius + other.outerRadius;
    if (squaredDistance > outer * outer) return false;
    if (other.bodyId == self.bodyId || other.lastListingSerial < self.serial) return false;
    const float inner = self.innerRadius + other.innerRadius;
    return squaredDistance <= inner * inner || sweep.Meets(others.sweeps[index]);
}

bool TriggerTracker::FindInside(TriggerWatch& watch) {
    const int ownLayer = watch.trigger->joinedLayer;
    // Every layer is probed each step, settled or not, to see whether it still is.
    bool isSettled = watch.sortedAt != 0 && Probe(ownLayer).anchoredAt <= watch.sortedAt;
    for (std::uint32_t layers = Layers::MetBy(ownLayer).bits; layers != 0; layers &= layers - 1) {
        isSettled = Probe(std::countr_zero(layers)).anchoredAt <= watch.sortedAt && isSettled;
    }
    if (isSettled) return FindNearEdge(watch);
    SortByEdge(watch, FindAnew(*watch.trigger));
    return true;
}

std::uint32_t TriggerTracker::FindAnew(const Collider& trigger) {
    const LayerProbes& own = Probe(trigger.joinedLayer);
    const auto place = std::ranges::lower_bound(own.bounds, trigger.serial, {}, &Bounds::serial);
    const std::uint32_t ownIndex = place - own.bounds.begin();
    const Bounds self = *place;
    const Sweep& sweep = own.sweeps[ownIndex];

    for (std::uint32_t layers = Layers::MetBy(trigger.joinedLayer).bits; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        const LayerProbes& others = ProbeWithGrid(layer);
        const std::size_t earlier = found.size();
        if (others.grid.VisitNear(self.center, self.outerRadius, [&](std::uint32_t number) {
                if (Holds(self, sweep, others, number)) found.push_back(others.bounds[number].serial);
            })) {
            std::sort(found.begin() + earlier, found.end());
        } else {
            FindAmongAll(self, sweep, layer);
        }
        if (earlier > 0 && found.size() > earlier) {
            changed.resize(found.size());
            const auto middle = found.begin() + earlier;
            std::merge(found.begin(), middle, middle, found.end(), changed.begin());
            found.swap(changed);
        }
    }
    return ownIndex;
}

bool TriggerTracker::FindNearEdge(TriggerWatch& watch) {
    const LayerProbes& own = probes[watch.trigger->joinedLayer];
    // Between two colliders that both stood still since the step before, a test comes out as it did then: the
    // bounds are the same, and so are the ways, which went nowhere then either (one that travelled is
    // measured anew, and a turn in place is tested where it ends). That holds only if the step before tested
    // the edge too: a sorting also keeps what a sweep caught beyond it, which must be dropped now.
    const auto isAsBefore = [&](const LayerPlace& place) {
        return probes[place.layer].asBefore[place.index];
    };
    const bool wasEdgeTested = watch.sortedAt + 1 < updates;
    if (wasEdgeTested && own.asBefore[watch.ownIndex] && std::ranges::all_of(watch.nearEdge, isAsBefore)) {
        return false;
    }
    const Bounds& self = own.bounds[watch.ownIndex];
    const Sweep& sweep = own.sweeps[watch.ownIndex];
    for (const LayerPlace& place : watch.nearEdge) {
        const LayerProbes& others = probes[place.layer];
        if (Holds(self, sweep, others, place.index)) found.push_back(others.bounds[place.index].serial);
    }
    // In order within each layer, not across them.
    std::sort(found.begin(), found.end());
    if (found == watch.edgeInside) return false;
    watch.edgeInside = found;
    changed.resize(found.size() + watch.surelyInside.size());
    std::ranges::merge(found, watch.surelyInside, changed.begin());
    found.swap(changed);
    return true;
}

void TriggerTracker::SortByEdge(TriggerWatch& watch, std::uint32_t ownIndex) {
    const Bounds& self = probes[watch.trigger->joinedLayer].anchors[ownIndex];
    watch.sortedAt = updates;
    watch.ownIndex = ownIndex;
    watch.surelyInside.clear();
    watch.nearEdge.clear();
    for (std::uint32_t layers = Layers::MetBy(watch.trigger->joinedLayer).bits; layers != 0;
         layers &= layers - 1) {
        const std::uint32_t layer = std::countr_zero(layers);
        const LayerProbes& others = probes[layer];
        const std::size_t earlier = watch.nearEdge.size();
        // Since the anchors each of the two has strayed at most `Wander`, and so has every pose of its way
        // through a step: a step's start was probed too.
        const auto sort = [&](std::uint32_t number) {
            const Bounds& other = others.anchors[number];
            if (other.bodyId == self.bodyId || other.lastListingSerial < self.serial) return;
            const float squaredDistance = SquaredLength(other.center - self.center);
            const float inner = self.innerRadius + other.innerRadius;
            const float outer = self.outerRadius + other.outerRadius;
            const float inside = inner - 2 * Wander - Margin;
            const float outside = outer + 2 * Wander + Margin;
            if (inside > 0 && squaredDistance < inside * inside) {
                watch.surelyInside.push_back(other.serial);
            } else if (squaredDistance <= outside * outside) {
                watch.nearEdge.push_back({layer, number});
            }
        };
        // The grid holds the colliders where they are now, at most `Wander` from their anchors.
        const float reach = self.outerRadius + 3 * Wander + 2 * Margin;
        if (!others.grid.VisitNear(self.center, reach, sort)) {
            for (std::uint32_t number = 0; number < others.anchors.size(); ++number) sort(number);
        }
        std::sort(watch.nearEdge.begin() + earlier, watch.nearEdge.end(),
                  [](const LayerPlace& a, const LayerPlace& b) { return a.index < b.index; });
    }
    std::ranges::sort(watch.surelyInside);
    // Whatever is surely inside now was found.
    watch.edgeInside.clear();
    std::ranges::set_difference(found, watch.surelyInside, std::back_inserter(watch.edgeInside));
}

void TriggerTracker::ReportChanges(const TriggerWatch& watch) {
    const auto report = [&](Hook hook, const auto& these, const auto& without) {
        changed.clear();
        std::ranges::set_difference(these, without, std::back_inserter(changed));
        for (const std::uint32_t serial : changed) notices.Add(hook, watch.trigger, colliders.Find(serial));
    };
    report(Hook::TriggerExit, watch.inside, found);
    report(Hook::TriggerEnter, found, watch.inside);
}

}  // namespace engine
