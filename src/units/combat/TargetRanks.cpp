/*
 * Keeps the entries sorted by key through one binary search that insertion, removal and lookup
 * share. The place it returns may hold a greater key or be the end, so each caller checks both
 * first.
 */
#include "units/combat/TargetRanks.h"

#include <algorithm>

void TargetRanks::Add(Key key, std::uint64_t rank) {
    const auto place = PlaceOf(key);
    if (place == entries.end() || place->key != key) entries.insert(place, {key, rank});
}

void TargetRanks::Remove(Key key) {
    const auto place = PlaceOf(key);
    if (place != entries.end() && place->key == key) entries.erase(place);
}

const std::uint64_t* TargetRanks::Find(Key key) const {
    const auto place = PlaceOf(key);
    return place != entries.end() && place->key == key ? &place->rank : nullptr;
}

std::vector<TargetRanks::Entry>::const_iterator TargetRanks::PlaceOf(Key key) const {
    return std::ranges::lower_bound(entries, key, {}, &Entry::key);
}
