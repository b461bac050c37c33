#pragma once

#include <cstddef>

namespace engine {

/// Where objects live. Each size has blocks of its own, so that objects of one kind made one after another
/// lie side by side, and a pass over all of them reads neighbouring memory instead of lines all over the
/// heap. A freed place is the next one given out for its size. Under the address sanitizer every object comes
/// from the heap instead, so that it still catches a freed object in use. Main thread only, as objects are.
class ObjectMemory {
public:
    static void* Allocate(std::size_t size);
    /// `size` is the one given to `Allocate`.
    static void Free(void* memory, std::size_t size);
};

}  // namespace engine
