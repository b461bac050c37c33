/*
 * Keeps colliders findable by serial number, by layer and, through ColliderCells, by place. Enrol
 * has to come before Add, because the serial it returns orders the layer lists.
 */
#include "engine/physics/detail/ColliderSet.h"

#include <algorithm>

namespace engine {

std::uint32_t ColliderSet::Enrol(Collider& collider) {
    // Counting up first makes 1 the first serial.
    bySerial[++lastSerial] = collider;
    return lastSerial;
}

Ref<Collider> ColliderSet::Find(std::uint32_t serial) const {
    const auto found = bySerial.find(serial);
    return found != bySerial.end() ? found->second : nullptr;
}

void ColliderSet::Add(Collider& collider) {
    byLayer[collider.joinedLayer].insert(PlaceOf(collider), collider);
    cells.Add(collider);
}

void ColliderSet::Remove(Collider& collider) {
    // Erases whatever stands at that place, so the collider must be listed, with its layer and
    // serial unchanged since Add.
    byLayer[collider.joinedLayer].erase(PlaceOf(collider));
    cells.Remove(collider);
}

std::vector<Ref<Collider>>::iterator ColliderSet::PlaceOf(const Collider& collider) {
    return std::ranges::lower_bound(byLayer[collider.joinedLayer], collider.serial, {},
                                    [](const Ref<Collider>& listed) { return listed->serial; });
}

}  // namespace engine
