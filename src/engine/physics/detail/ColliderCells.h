#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;

/// Keeps the enabled colliders in square cells of the ground by where their objects stand, so that a sphere
/// query looks only at those near it. Heights do not count. A collider that is new, reshaped or whose object
/// moved waits until the next query to be placed again; one that reaches further than a cell, or stands too
/// far out, is looked at by every query.
class ColliderCells {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// The collider's object moved, or its volume changed.
    void Moved(Collider& collider);

    /// Calls `visit(Collider&)` once for every collider whose reach may meet the sphere, and for some others:
    /// first those that go to every query, by layer and then in the order of creation, then the rest in no
    /// particular order. `visit` must not add, remove or move colliders.
    template <class F>
    void VisitNear(Vec3 center, float radius, F&& visit) {
        PlaceWaiting();
        for (Collider* collider : everywhere) visit(*collider);
        const Range range = RangeOf(center, radius);
        if (range.isEverywhere) {
            for (auto& [key, cell] : cells) {
                for (Collider* collider : cell) visit(*collider);
            }
            return;
        }
        for (std::int64_t x = range.firstX; x <= range.lastX; ++x) {
            for (std::int64_t z = range.firstZ; z <= range.lastZ; ++z) {
                const auto found = cells.find(Key(x, z));
                if (found == cells.end()) continue;
                for (Collider* collider : found->second) visit(*collider);
            }
        }
    }

private:
    using List = std::vector<Collider*>;

    struct Range {
        std::int64_t firstX, lastX, firstZ, lastZ;
        bool isEverywhere;
    };

    static std::pair<int, std::uint32_t> OrderOf(const Collider* collider);
    static std::uint64_t Key(std::int64_t x, std::int64_t z);
    Range RangeOf(Vec3 center, float radius) const;
    void PlaceWaiting();
    void Put(Collider& collider, List& list, std::uint64_t key);
    void TakeOut(Collider& collider);

    std::unordered_map<std::uint64_t, List> cells;
    /// By layer, then in the order of creation.
    List everywhere;
    /// Placed somewhere already, or nowhere when new.
    List waiting;
};

}  // namespace engine
