/*
 * Files colliders into ground cells lazily: Add and Moved only queue them, and PlaceWaiting, which
 * each query runs first, puts them where they belong by then. A collider sits in one list at most
 * and remembers that list, its slot and its key, which makes leaving a cell cheap. Because it is
 * filed under one cell however far it reaches, queries widen their range by a cell's size.
 */
#include "engine/physics/detail/ColliderCells.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/GroundPlace.h"

namespace engine {
namespace {

// Also the furthest reach a collider may have and still go into a cell; RangeOf relies on it.
constexpr float CellSize = 4;

}  // namespace

void ColliderCells::Add(Collider& collider) {
    // Tells TakeOut that there is no list to leave when the collider is first placed.
    collider.cellList = nullptr;
    Moved(collider);
}

void ColliderCells::Remove(Collider& collider) {
    TakeOut(collider);
    // A pointer left in the queue would be followed by the next query. The flag spares the search
    // when there is none.
    if (std::exchange(collider.isWaitingForCell, false)) std::erase(waiting, &collider);
}

void ColliderCells::Moved(Collider& collider) {
    if (std::exchange(collider.isWaitingForCell, true)) return;
    waiting.push_back(&collider);
}

std::pair<int, std::uint32_t> ColliderCells::OrderOf(const Collider* collider) {
    return {collider->joinedLayer, collider->serial};
}

std::uint64_t ColliderCells::Key(std::int64_t x, std::int64_t z) {
    // Each half is cut to 32 bits before it is widened; otherwise a negative z would spill ones
    // into x's half. Key(1, -1) is 0x00000001FFFFFFFF.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z);
}

ColliderCells::Range ColliderCells::RangeOf(Vec3 center, float radius) const {
    // A collider in a cell reaches at most a cell from its object; the margin covers rounding.
    const float reach =
        (radius + CellSize) * 1.001f + 1e-5f * (std::abs(center.x) + std::abs(center.z)) + 1e-3f;
    const float bounds[] = {(center.x - reach) / CellSize, (center.x + reach) / CellSize,
                            (center.z - reach) / CellSize, (center.z + reach) / CellSize};
    // An upper estimate of the cells per axis. A query of radius 0 at the origin gets about 4, so
    // 16 in all, and walks its range only once 8 cells exist.
    const float across = 2 * reach / CellSize + 2;
    // What is not a number, or covers more cells than there are, looks at them all.
    const bool isEverywhere =
        !(across * across <= static_cast<float>(cells.size()) + 9) ||
        std::ranges::any_of(bounds, [](float bound) { return !(std::abs(bound) < 1e9f); });
    if (isEverywhere) return {0, -1, 0, -1, true};
    // Floor, not truncation, as in PlaceWaiting: -1 / 4 belongs to cell -1, not to cell 0. The
    // limit of 1e9 above keeps the indices within Key's 32 bits.
    return {static_cast<std::int64_t>(std::floor(bounds[0])),
            static_cast<std::int64_t>(std::floor(bounds[1])),
            static_cast<std::int64_t>(std::floor(bounds[2])),
            static_cast<std::int64_t>(std::floor(bounds[3])), false};
}

void ColliderCells::PlaceWaiting() {
    for (Collider* collider : waiting) {
        collider->isWaitingForCell = false;
        const Pose& pose = collider->Owner().WorldPose();
        if (IsPlaceableOnGround(pose.position.x) && IsPlaceableOnGround(pose.position.z) &&
            collider->ReachAt(pose) <= CellSize) {
            const std::uint64_t key = Key(static_cast<std::int64_t>(std::floor(pose.position.x / CellSize)),
                                          static_cast<std::int64_t>(std::floor(pose.position.z / CellSize)));
            // The test for `everywhere` matters because its members carry key 0, which is also the
            // key of cell (0, 0).
            if (collider->cellList && collider->cellList != &everywhere && collider->cellKey == key) continue;
            TakeOut(*collider);
            Put(*collider, cells[key], key);
        } else if (collider->cellList != &everywhere) {
            TakeOut(*collider);
            Put(*collider, everywhere, 0);
        }
    }
    waiting.clear();
}

void ColliderCells::Put(Collider& collider, List& list, std::uint64_t key) {
    // The pointer stays good as the map grows, since an unordered_map does not move its elements,
    // and emptied cells are kept.
    collider.cellList = &list;
    collider.cellSlot = static_cast<std::uint32_t>(list.size());
    collider.cellKey = key;
    if (&list == &everywhere) {
        // Inserting shifts the later members, so slots mean nothing in this list and TakeOut
        // searches it instead.
        everywhere.insert(
            std::ranges::upper_bound(everywhere, OrderOf(&collider), {}, &ColliderCells::OrderOf), &collider);
    } else {
        list.push_back(&collider);
    }
}

void ColliderCells::TakeOut(Collider& collider) {
    List* list = std::exchange(collider.cellList, nullptr);
    if (!list) return;
    if (list == &everywhere) {
        everywhere.erase(std::ranges::find(everywhere, &collider));
        return;
    }
    // The last member fills the gap: taking `a` out of a, b, c leaves c, b, with c now in slot 0.
    // If the collider is itself the last, it is written onto itself and then dropped.
    Collider* last = list->back();
    (*list)[collider.cellSlot] = last;
    last->cellSlot = collider.cellSlot;
    list->pop_back();
}

}  // namespace engine
