/*
 * Each thread keeps a running total that only grows; a counter notes it at construction and
 * reports the difference, so counters can overlap and need no reset.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

AllocationCounter::AllocationCounter() : before(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - before;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer keeps its own operators, with their checks, and tells us of each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

// Array new and nothrow new reach this one by default, so they are counted too.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
