#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

namespace engine {

[[noreturn]] void ThrowEmptyReference(const std::type_info& type);

/// A weak, generation-checked reference. It reads as empty once its target is destroyed, and using an
/// empty one throws. This is the only way to keep an object beyond the current call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->GetHandle() : Object::Handle{}) {}
    Ref(T& target) : handle(target.GetHandle()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : handle(other.handle) {}

    /// The target, or null when empty.
    T* Get() const { return static_cast<T*>(Object::Resolve(handle)); }
    explicit operator bool() const { return Object::Resolve(handle) != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyReference(typeid(T));
        return *target;
    }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty references are equal, those to destroyed targets included.
    friend bool operator==(const Ref& a, const Ref& b) {
        return Object::Resolve(a.handle) == Object::Resolve(b.handle);
    }

private:
    template <class U>
    friend class Ref;

    Object::Handle handle;
};

}  // namespace engine
