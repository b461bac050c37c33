/*
 * Finds the nearest of a caller's ranked targets through one shared index of all listed objects.
 * `Listed` and `Unlisted` keep a count for each object and note that something changed; `Nearest`
 * refills the index when that note or the engine's count of place changes differs from the last
 * fill. Objects without a parent go into a grid, the others into a list that is searched in full.
 */
#include "units/combat/TargetPlaces.h"

#include <limits>

using namespace engine;

namespace {

/// Beyond this, a query looks at every place rather than widen again.
constexpr float LongestReach = 1e6f;

GameObject* Resolve(TargetPlaces::Key key) {
    return static_cast<GameObject*>(Object::Resolve(
        {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key & 0xffff'ffff)}));
}

}  // namespace

TargetPlaces& TargetPlaces::Shared() {
    static TargetPlaces places;
    return places;
}

TargetPlaces::Key TargetPlaces::KeyOf(const Ref<GameObject>& object) {
    const Object::Handle handle = object->GetHandle();
    // The index takes the upper 32 bits and the generation the lower, and `Resolve` splits them
    // again: index 2 with generation 3 gives 8589934595.
    return Key{handle.index} << 32 | handle.generation;
}

void TargetPlaces::Listed(Key key) {
    ++counts[key];
    ++listChanges;
}

void TargetPlaces::Unlisted(Key key) {
    // An object listed twice stays until it has been unlisted twice.
    if (const auto place = counts.find(key); place != counts.end() && --place->second == 0)
        counts.erase(place);
    ++listChanges;
}

GameObject* TargetPlaces::Nearest(Vec3 position, const TargetRanks& ranks, float& hint) {
    if (!isFilled || filledAtListChanges != listChanges ||
        filledAtPlaceChanges != GameObject::PlaceChanges()) {
        Refill();
    }
    GameObject* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    std::uint64_t leastRank = 0;
    const auto consider = [&](Key key) {
        const std::uint64_t* rank = ranks.Find(key);
        if (!rank) return;
        GameObject* target = Resolve(key);
        if (!target) return;
        const float squared = SquaredLength(target->Position() - position);
        // Equal distances go to the lower rank, so the answer does not depend on the order in
        // which the candidates come.
        if (squared < least || (nearest && squared == least && *rank < leastRank)) {
            least = squared;
            leastRank = *rank;
            nearest = target;
        }
    };

    for (const Key key : loose) consider(key);
    // Every root place outside the reach is farther than it, so a target well inside it is the nearest.
    bool isSettled = rooted.empty();
    // Begins a little beyond the last distance: a hint of 4 gives 2 * 1.1 + 0.5 = 2.7, then 5.4,
    // then 10.8. A poor hint costs time but does not change the answer.
    for (float reach = std::sqrt(hint) * 1.1f + 0.5f; !isSettled && reach < LongestReach; reach *= 2) {
        if (!grid.VisitNear(position, reach, [&](std::uint32_t number) { consider(rooted[number]); })) break;
        // At a reach of 10 the squared distance must be below 98, not 100; a target closer to the
        // edge calls for a wider look.
        isSettled = nearest && least < 0.98f * reach * reach;
    }
    if (!isSettled) {
        // Meeting a target a second time is harmless, since neither its distance nor its rank
        // beats itself.
        for (const Key key : rooted) consider(key);
    }
    if (nearest) hint = least;
    return nearest;
}

void TargetPlaces::Refill() {
    rooted.clear();
    loose.clear();
    grid.Clear();
    for (const auto& [key, count] : counts) {
        const GameObject* object = Resolve(key);
        if (!object) continue;
        if (object->Parent()) {
            loose.push_back(key);
        } else {
            rooted.push_back(key);
            // Added in step with `rooted`, because the numbers that the grid hands to `Nearest`
            // are used as indexes into it.
            grid.Add(object->Position(), 0);
        }
    }
    grid.Seal();
    isFilled = true;
    filledAtListChanges = listChanges;
    filledAtPlaceChanges = GameObject::PlaceChanges();
}
