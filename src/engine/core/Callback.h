#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/MemberPointer.h"
#include "engine/core/Object.h"

namespace engine {

/// Something to call later: `{this, &Foo::Bar}`, `{this, lambda}` or a bare lambda. Calling one that is
/// unset, or whose `Object` has been destroyed, does nothing. Method callbacks are equal when target and
/// method are; a lambda callback equals only its copies.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A target that is not an `Object` must outlive the callback.
    template <class T, class Class, class Signature>
    requires std::is_function_v<Signature> Callback(T* object, Signature Class::*pointer)
        : target(static_cast<Class*>(object)), method(pointer) {
        if constexpr (std::is_base_of_v<Object, T>) owner = object->GetHandle();
        call = [](const Callback& self, Args... args) {
            (static_cast<Class*>(self.target)->*self.method.template As<Signature Class::*>())(args...);
        };
    }

    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function)
        : closure(std::make_shared<F>(std::move(function))) {
        call = [](const Callback& self, Args... args) {
            // The function may overwrite this callback while it runs.
            const std::shared_ptr<void> kept = self.closure;
            (*static_cast<F*>(kept.get()))(args...);
        };
    }

    /// The function is called only while `object` lives.
    template <class F>
    requires(!std::is_member_pointer_v<F> && std::is_invocable_v<F&, Args...>)
        Callback(const Object* object, F function)
        : Callback(std::move(function)) {
        owner = object->GetHandle();
    }

    explicit operator bool() const { return call && (owner == Object::Handle{} || Object::Resolve(owner)); }

    void operator()(Args... args) const {
        if (*this) call(*this, args...);
    }

    bool operator==(const Callback& other) const {
        return owner == other.owner && target == other.target && method == other.method &&
               closure == other.closure;
    }

private:
    void (*call)(const Callback&, Args...) = nullptr;
    Object::Handle owner;
    void* target = nullptr;
    MemberPointer method;
    std::shared_ptr<void> closure;
};

}  // namespace engine
