#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A component whose enabled instances can be found without searching the scene. `T` is the deriving class.
template <class T>
class Listed : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<Ref<T>>& AllEnabled() { return listed; }
    /// The one enabled first, or empty.
    static Ref<T> Main() { return listed.empty() ? Ref<T>() : listed.front(); }

private:
    void OnEnable() override { listed.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(listed, Ref<T>(static_cast<T*>(this))); }

    static inline std::vector<Ref<T>> listed;
};

}  // namespace engine
