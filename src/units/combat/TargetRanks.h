#pragma once

#include <cstdint>
#include <vector>

/// A radar's targets by key, each with its place in the radar's list: a later one has a greater rank. They
/// lie sorted in one block, as every radar looks its targets up every step.
class TargetRanks {
public:
    using Key = std::uint64_t;

    struct Entry {
        Key key;
        std::uint64_t rank;
    };

    /// Does nothing when the key is there already.
    void Add(Key key, std::uint64_t rank);
    void Remove(Key key);
    void Clear() { entries.clear(); }

    /// Null when the key is not there.
    const std::uint64_t* Find(Key key) const;
    bool Contains(Key key) const { return Find(key) != nullptr; }

    /// By key.
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry>::const_iterator PlaceOf(Key key) const;

    std::vector<Entry> entries;
};
