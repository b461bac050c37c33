#include "engine/core/ObjectMemory.h"

#include <new>
#include <utility>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)

void* ObjectMemory::Allocate(std::size_t size) {
    return ::operator new(size);
}

void ObjectMemory::Free(void* memory, std::size_t size) {
    ::operator delete(memory, size);
}

#else

namespace {

constexpr std::size_t Granule = 16;
/// Larger objects are few: the heap keeps them.
constexpr std::size_t LargestKept = 2048;
constexpr std::size_t BlockBytes = 64 * 1024;

struct FreePlace {
    FreePlace* next;
};

struct Pool {
    FreePlace* freed;
    char* next;
    char* end;
};

Pool pools[LargestKept / Granule + 1];

Pool& PoolOf(std::size_t placeSize) {
    return pools[placeSize / Granule];
}

std::size_t PlaceSize(std::size_t size) {
    return (size + Granule - 1) / Granule * Granule;
}

}  // namespace

void* ObjectMemory::Allocate(std::size_t size) {
    if (size > LargestKept) return ::operator new(size);
    const std::size_t placeSize = PlaceSize(size);
    Pool& pool = PoolOf(placeSize);
    if (FreePlace* place = pool.freed) {
        pool.freed = place->next;
        return place;
    }
    // The rest of a full block stays unused: a block holds at least 32 places.
    if (pool.next + placeSize > pool.end) {
        pool.next = static_cast<char*>(::operator new(BlockBytes));
        pool.end = pool.next + BlockBytes;
    }
    return std::exchange(pool.next, pool.next + placeSize);
}

void ObjectMemory::Free(void* memory, std::size_t size) {
    if (!memory) return;
    if (size > LargestKept) return ::operator delete(memory, size);
    Pool& pool = PoolOf(PlaceSize(size));
    pool.freed = new (memory) FreePlace{pool.freed};
}

#endif

}  // namespace engine
