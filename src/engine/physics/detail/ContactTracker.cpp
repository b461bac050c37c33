/*
 * Gathers the pairs of colliders in contact over the substeps of a step, then queues a notice for
 * each pair that the previous report lacked. `Collect` adds to one list; `Report` compares,
 * reports and empties it.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/physics/detail/DynamicsWorld.h"

namespace engine {

void ContactTracker::Collect(const DynamicsWorld& dynamics) {
    for (const btPersistentManifold* manifold : dynamics.Manifolds()) {
        if (manifold->getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold->getContactPoint(0);
        touching.push_back(std::minmax({Solid::ColliderSerial(*manifold->getBody0(), point.m_index0),
                                        Solid::ColliderSerial(*manifold->getBody1(), point.m_index1)}));
    }
}

void ContactTracker::Report() {
    // Several substeps can record the same pair, which `unique` drops only from a sorted list; the
    // next report's binary search needs the order too.
    std::ranges::sort(touching);
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    for (const Pair& pair : touching) {
        if (std::ranges::binary_search(touchedBefore, pair)) continue;
        notices.Add(Hook::Contact, colliders.Find(pair.first), colliders.Find(pair.second));
    }
    touchedBefore.swap(touching);
    touching.clear();
}

}  // namespace engine
