/*
 * Gives each object a place in a shared slot table and a handle made of slot index and generation.
 * Retiring empties the slot and raises its generation, so handles taken earlier no longer resolve
 * even when a new object moves in.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/core/ObjectMemory.h"
#include "engine/core/Ref.h"

namespace engine {

Object::Object() {
    if (freeSlots.empty()) {
        // The index is taken before the slot is appended, so it is the new slot's own. Generations
        // start at 1 because 0 marks an empty handle.
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({nullptr, 1});
    }
    handle = {freeSlots.back(), slots[freeSlots.back()].generation};
    freeSlots.pop_back();
    slots[handle.index].object = this;
}

Object::~Object() {
    Retire();
}

void* Object::operator new(std::size_t size) {
    return ObjectMemory::Allocate(size);
}

void Object::operator delete(void* memory, std::size_t size) {
    ObjectMemory::Free(memory, size);
}

const TypeInfo& Object::Type() const {
    if (!type) throw std::logic_error(DottedName(typeid(*this)) + " was not made from a description");
    return *type;
}

std::string Object::Label() const {
    return DottedName(typeid(*this));
}

void Object::Retire() {
    // The destructor calls this again after an early retirement; without the check the slot would
    // be freed twice.
    if (!IsAlive()) return;
    Slot& slot = slots[handle.index];
    slot.object = nullptr;
    // A slot whose generations have run out is never used again.
    if (++slot.generation != 0) freeSlots.push_back(handle.index);
}

std::string DottedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    const auto replace = [&](std::string_view from, std::string_view to) {
        for (std::size_t at; (at = name.find(from)) != std::string::npos;) name.replace(at, from.size(), to);
    };
    // This must precede the next replacement, which would break up the "::" it looks for.
    replace("(anonymous namespace)::", "");
    replace("::", ".");
    return name;
}

void ThrowEmptyReference(const std::type_info& type) {
    throw std::logic_error("the " + DottedName(type) + " is missing or has been destroyed");
}

}  // namespace engine
