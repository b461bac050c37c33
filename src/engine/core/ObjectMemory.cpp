#include "engine/core/ObjectMemory.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)

void* ObjectMemory::Allocate(std::size_t size, const void* /*kind*/) {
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
/// A place's block is found from its address: blocks are aligned to their size.
constexpr std::size_t BlockBytes = 64 * 1024;
constexpr std::size_t HeaderBytes = 64;

struct FreePlace {
    FreePlace* next;
};

struct Pool {
    FreePlace* freed = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

struct BlockHeader {
    Pool* pool;
};

std::size_t PlaceSize(std::size_t size) {
    return (size + Granule - 1) / Granule * Granule;
}

Pool& PoolOf(const void* kind, std::size_t placeSize) {
    // Never destroyed, as objects may still be freed while the program ends.
    static auto& pools = *new std::unordered_map<const void*, std::unordered_map<std::size_t, Pool>>;
    return pools[kind][placeSize];
}

}  // namespace

void* ObjectMemory::Allocate(std::size_t size, const void* kind) {
    if (size > LargestKept) return ::operator new(size);
    const std::size_t placeSize = PlaceSize(size);
    Pool& pool = PoolOf(kind, placeSize);
    if (FreePlace* place = pool.freed) {
        pool.freed = place->next;
        return place;
    }
    // The rest of a full block stays unused: a block holds at least 31 places.
    if (static_cast<std::size_t>(pool.end - pool.next) < placeSize) {
        char* block = static_cast<char*>(::operator new (BlockBytes, std::align_val_t{BlockBytes}));
        ::new (block) BlockHeader{&pool};
        pool.next = block + HeaderBytes;
        pool.end = block + BlockBytes;
    }
    return std::exchange(pool.next, pool.next + placeSize);
}

void ObjectMemory::Free(void* memory, std::size_t size) {
    if (!memory) return;
    if (size > LargestKept) return ::operator delete(memory, size);
    const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(memory) & ~(BlockBytes - 1);
    Pool& pool = *reinterpret_cast<const BlockHeader*>(block)->pool;
    pool.freed = ::new (memory) FreePlace{pool.freed};
}

#endif

}  // namespace engine
