#include "engine/physics/detail/TriggerTracker.h"

#include <algorithm>
#include <bit>

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

/// A collider that gets further in one step was put there, and touched nothing on the way.
constexpr float LongestSweep = 2;
constexpr float MostPosesPerSweep = 16;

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
                                 collider.serial, owner.index, collider.isTrigger});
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

void TriggerTracker::FindInside(const Collider& trigger) {
    const LayerProbes& own = Probe(trigger.joinedLayer);
    const auto place = std::ranges::lower_bound(own.bounds, trigger.serial, {}, &Bounds::serial);
    const Bounds self = *place;
    const Sweep& sweep = own.sweeps[place - own.bounds.begin()];

    for (std::uint32_t layers = Layers::MetBy(trigger.joinedLayer).bits; layers != 0; layers &= layers - 1) {
        const LayerProbes& others = ProbeWithGrid(std::countr_zero(layers));
        const std::size_t earlier = found.size();
        const auto test = [&](const Bounds& other) {
            const float squaredDistance = SquaredLength(other.center - self.center);
            const float outer = self.outerRadius + other.outerRadius;
            if (squaredDistance > outer * outer) return;
            if (other.bodyId == self.bodyId || (other.isTrigger && other.serial < self.serial)) return;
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
            for (const Bounds& other : others.bounds) test(other);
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
