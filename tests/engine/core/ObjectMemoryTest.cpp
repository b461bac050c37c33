#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ObjectMemory.h"

using namespace engine;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsOnTheHeap = true;
#else
constexpr bool IsOnTheHeap = false;
#endif

std::uintptr_t Address(const void* memory) {
    return reinterpret_cast<std::uintptr_t>(memory);
}

/// Last made, first freed: the pool then gives the places out in the same order again, so that the tests
/// still pass when run once more in the same process.
void FreeInReverse(const std::vector<void*>& places, std::size_t size) {
    for (auto place = places.rbegin(); place != places.rend(); ++place) ObjectMemory::Free(*place, size);
}

TEST(ObjectMemory, ManyOfOneSizeGetPlacesOfTheirOwnThatAreUsedAgainOnceFreed) {
    // More than one block's worth of each size, sizes that round to one place and to the next.
    for (const std::size_t size : {8u, 100u, 112u, 113u, 2048u, 2049u}) {
        std::vector<unsigned char*> places;
        for (int i = 0; i < 700; ++i) {
            auto* place = static_cast<unsigned char*>(ObjectMemory::Allocate(size));
            ASSERT_EQ(Address(place) % 16, 0u) << size;
            std::memset(place, i % 251, size);
            places.push_back(place);
        }
        for (int i = 0; i < 700; ++i) {
            for (const std::size_t at : {std::size_t{0}, size - 1}) ASSERT_EQ(places[i][at], i % 251) << size;
        }
        for (unsigned char* place : places) ObjectMemory::Free(place, size);
        if (IsOnTheHeap || size > 2048) continue;
        // The last freed is the first given out again.
        void* again = ObjectMemory::Allocate(size);
        EXPECT_EQ(again, places.back()) << size;
        ObjectMemory::Free(again, size);
    }
}

TEST(ObjectMemory, ObjectsOfOneSizeMadeOneAfterAnotherLieSideBySide) {
    if (IsOnTheHeap) GTEST_SKIP() << "the address sanitizer's heap keeps every object";
    // A kind of its own, that no other object shares.
    static const char kind = 0;
    constexpr std::size_t size = 1968;
    std::vector<void*> places;
    for (int i = 0; i < 64; ++i) places.push_back(ObjectMemory::Allocate(size, &kind));
    int sideBySide = 0;
    for (std::size_t i = 1; i < places.size(); ++i)
        sideBySide += Address(places[i]) - Address(places[i - 1]) == size;
    // 33 places fill a block; only the step into a new block may jump.
    EXPECT_GE(sideBySide, 61);
    FreeInReverse(places, size);
}

TEST(ObjectMemory, EachKindKeepsItsObjectsToItselfAndGetsItsFreedPlacesBack) {
    if (IsOnTheHeap) GTEST_SKIP() << "the address sanitizer's heap keeps every object";
    constexpr std::size_t size = 1952;
    static const char kinds[2] = {};
    std::vector<void*> places[2];
    // Made by turns, each kind's objects still lie side by side, within one block.
    for (int i = 0; i < 20; ++i) {
        for (int kind = 0; kind < 2; ++kind)
            places[kind].push_back(ObjectMemory::Allocate(size, &kinds[kind]));
    }
    for (int kind = 0; kind < 2; ++kind) {
        for (std::size_t i = 1; i < places[kind].size(); ++i) {
            EXPECT_EQ(Address(places[kind][i]) - Address(places[kind][i - 1]), size) << kind << ' ' << i;
        }
    }
    ObjectMemory::Free(places[0].back(), size);
    places[1].push_back(ObjectMemory::Allocate(size, &kinds[1]));
    EXPECT_NE(places[1].back(), places[0].back());
    EXPECT_EQ(ObjectMemory::Allocate(size, &kinds[0]), places[0].back());
    for (int kind = 0; kind < 2; ++kind) FreeInReverse(places[kind], size);
}

}  // namespace
