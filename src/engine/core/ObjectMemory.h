#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Where objects live. Each kind of object has blocks of its own for each size, so that the objects of one
/// kind made one after another lie side by side, and a pass over all of them reads neighbouring memory
/// instead of lines all over the heap. A freed place is the next one given out for its kind and size. Under
/// the address sanitizer every object comes from the heap instead, so that it still catches a freed object
/// in use. Main thread only, as objects are.
class ObjectMemory {
public:
    /// `kind` names the blocks; without one, objects share them by size alone.
    static void* Allocate(std::size_t size, const void* kind = nullptr);
    /// `size` is the one given to `Allocate`.
    static void Free(void* memory, std::size_t size);

    /// A new `T`, among the others of `kind`. Deleting it frees it.
    template <class T>
    static T* Make(const void* kind) {
        void* memory = Allocate(sizeof(T), kind);
        try {
            return ::new (memory) T();
        } catch (...) {
            Free(memory, sizeof(T));
            throw;
        }
    }
};

}  // namespace engine
