#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The enabled components that override one per-frame hook, in execution order, then in order of arrival.
class HookList {
public:
    HookList(Hook hook, void (Component::*method)()) : hook(hook), method(method) {}

    /// Takes effect from the next `Run`. A component without the hook is ignored.
    void Add(Component& component);
    void Run();

private:
    void Tidy();

    Hook hook;
    void (Component::*method)();
    std::vector<Ref<Component>> components;
    bool needsSorting = false;
};

/// Keeps the order of equals. None of the references may be empty.
void SortByExecutionOrder(std::vector<Ref<Component>>& components);

}  // namespace engine
