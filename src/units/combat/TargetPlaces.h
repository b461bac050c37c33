#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/BoundsGrid.h"
#include "engine/scene/GameObject.h"
#include "units/combat/TargetRanks.h"

/// Where the objects that the radars list stand, sorted into cells across the ground, so that a radar with
/// a long list looks only at its targets near it. The cells are filled again once a root object has moved
/// or a list has changed; objects below a root are looked at by every query.
class TargetPlaces {
public:
    /// Names an object, alive or gone, for good.
    using Key = TargetRanks::Key;

    static TargetPlaces& Shared();
    static Key KeyOf(const engine::Ref<engine::GameObject>& object);

    /// An object joins, or leaves, one radar's list.
    void Listed(Key key);
    void Unlisted(Key key);

    /// The target in `ranks` nearest to `position`, the lowest ranked of equally near ones, as a plain look
    /// at every target in the order of the ranks would find it; empty when there is none. `hint` is a guess
    /// of its squared distance and leaves with the one found.
    engine::GameObject* Nearest(engine::Vec3 position, const TargetRanks& ranks, float& hint);

private:
    void Refill();

    std::unordered_map<Key, int> counts;
    std::uint64_t listChanges = 0;
    std::uint64_t filledAtListChanges = 0;
    std::uint64_t filledAtPlaceChanges = 0;
    bool isFilled = false;
    /// The listed objects at the top of the hierarchy, numbered as in the grid, and those below a parent.
    std::vector<Key> rooted;
    std::vector<Key> loose;
    engine::BoundsGrid grid;
};
