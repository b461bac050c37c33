#pragma once

#include <cstddef>

/// Counts this thread's calls of `operator new` since its own creation.
class AllocationCounter {
public:
    AllocationCounter();
    std::size_t Count() const;

private:
    std::size_t before;
};
