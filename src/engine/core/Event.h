#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// An ordered list of listeners; duplicates are allowed. `Invoke` allocates nothing and calls the listeners
/// of that moment, whatever they add, remove or destroy, skipping those whose target is gone. An exception
/// ends the delivery and reaches the caller.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        List& list = Edit();
        std::erase_if(list, [](const Listener& old) { return !old; });
        list.push_back(std::move(listener));
    }

    /// Removes the last equal listener, if any.
    void Remove(const Listener& listener) {
        List& list = Edit();
        for (auto it = list.end(); it != list.begin();) {
            if (*--it == listener) {
                list.erase(it);
                return;
            }
        }
    }

    template <class T, class Method>
    void Add(T* target, Method method) {
        Add(Listener(target, std::move(method)));
    }

    template <class T, class Method>
    void Remove(T* target, Method method) {
        Remove(Listener(target, method));
    }

    void Clear() { listeners.reset(); }

    /// How many listeners are stored, those whose target has gone since the last `Add` included.
    std::size_t Count() const { return listeners ? listeners->size() : 0; }

    void Invoke(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = listeners) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    /// A list that a running delivery shares is copied first.
    List& Edit() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List{});
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace engine
