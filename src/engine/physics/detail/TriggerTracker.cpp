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

void TriggerTracker::Forget(Collider& collider) {
    if (const auto own = watches.extract(collider.serial)) {
        for (const std::uint32_t serial : own.mapped().inside) {
            notices.Add(Hook::TriggerExit, collider, colliders.Find(serial));
        }
    }
    // A collider that no trigger has ever measured lies in none.
    if (collider.wasProbed) {
        for (auto& [serial, watch] : watches) {
            const auto place = std::ranges::lower_bound(watch.inside, collider.serial);
            if (place == watch.inside.end() || *place != collider.serial) continue;
            watch.inside.erase(place);
            notices.Add(Hook::TriggerExit, watch.trigger, collider);
        }
    }
    notices.DeliverExitsOf(collider);
}

void TriggerTracker::Update() {
    probed = {};
    gridded = {};
    columned = {};
    for (auto it = watches.begin(); it != watches.end();) {
        TriggerWatch& watch = it->second;
        const bool isOn = watch.trigger->joined && watch.trigger->isTrigger;
        found.clear();
        if (isOn) FindInside(*watch.trigger);
        if (found != watch.inside) {
            ReportChanges(watch);
            watch.inside = found;
        }
        it = isOn ? std::next(it) : watches.erase(it);
    }
}

const TriggerTracker::LayerProbes& TriggerTracker::Probe(int layer) {
    LayerProbes& result = probes[layer];
    if (probed.Contains(layer)) return result;
    probed.bits |= LayerMask::Of(layer).bits;
    result.bounds.clear();
    result.sweeps.clear();

    for (const Ref<Collider>& listed : colliders.On(layer)) {
        Collider& collider = *listed;
        const Shape now = collider.WorldShape();
        const float travel = glm::distance(collider.lastSeen.center, now.center);
        const bool isSwept = collider.sweepStep == Time::StepCount() && travel <= LongestSweep;
        const Object::Handle owner = collider.body ? collider.body->GetHandle() : collider.GetHandle();
        result.bounds.push_back({now.center, now.OuterRadius() + (isSwept ? travel : 0), now.InnerRadius(),
                                 collider.serial, owner.index,
                                 collider.isTrigger ? collider.serial : UINT32_MAX});
        result.sweeps.push_back({isSwept ? collider.lastSeen : now, now});
        collider.lastSeen = now;
        collider.sweepStep = Time::StepCount() + 1;
        collider.wasProbed = true;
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

void TriggerTracker::FindInside(const Collider& trigger) {
    const LayerProbes& own = Probe(trigger.joinedLayer);
    const auto place = std::ranges::lower_bound(own.bounds, trigger.serial, {}, &Bounds::serial);
    const Bounds self = *place;
    const Sweep& sweep = own.sweeps[place - own.bounds.begin()];

    for (std::uint32_t layers = Layers::MetBy(trigger.joinedLayer).bits; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        const LayerProbes& others = ProbeWithGrid(layer);
        const std::size_t earlier = found.size();
        const auto test = [&](const Bounds& other) {
            const float squaredDistance = SquaredLength(other.center - self.center);
            const float outer = self.outerRadius + other.outerRadius;
            if (squaredDistance > outer * outer) return;
            if (other.bodyId == self.bodyId || other.lastListingSerial < self.serial) return;
            const float inner = self.innerRadius + other.innerRadius;
            if (squaredDistance <= inner * inner ||
                sweep.Meets(others.sweeps[&other - others.bounds.data()])) {
                found.push_back(other.serial);
            }
        };
        if (others.grid.VisitNear(self.center, self.outerRadius,
                                  [&](std::uint32_t number) { test(others.bounds[number]); })) {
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
