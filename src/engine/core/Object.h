#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class TypeInfo;

/// Anything that a `Ref` can point at and a callback can belong to. Objects are made, referred to and
/// destroyed on the main thread only.
class Object {
public:
    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // no live object has generation 0

        bool operator==(const Handle&) const = default;
    };

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// In `ObjectMemory`, by the size of the object's own class, which must not ask for more than the usual
    /// alignment.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    /// False once destroyed. The memory of a scene object or component lasts until the frame is over.
    bool IsAlive() const { return Resolve(handle) != nullptr; }
    Handle GetHandle() const { return handle; }

    /// The description of the object's own class. Scene objects, components and assets have one.
    const TypeInfo& Type() const;

    /// How messages name this object.
    virtual std::string Label() const;

    /// Adds a line for each mistake in the loaded fields. Runs when the data is checked, without any hook.
    virtual void Check(std::vector<std::string>& /*findings*/) const {}

    static Object* Resolve(Handle handle) {
        return handle.generation != 0 && slots[handle.index].generation == handle.generation
                   ? slots[handle.index].object
                   : nullptr;
    }

protected:
    /// Makes every reference to this object read as empty, ahead of its destructor.
    void Retire();

private:
    friend class TypeInfo;

    struct Slot {
        Object* object;
        std::uint32_t generation;
    };

    static inline std::vector<Slot> slots;
    static inline std::vector<std::uint32_t> freeSlots;

    Handle handle;
    const TypeInfo* type = nullptr;
};

/// The name of a C++ type with dots between its namespaces.
std::string DottedName(const std::type_info& type);

}  // namespace engine
