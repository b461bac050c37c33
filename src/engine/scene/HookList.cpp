/*
 * Calls one hook on the components that have been added and are still running. Add merely appends
 * and marks the list as unsorted; the next Run first drops dead and stopped entries, sorts if
 * something arrived, and then makes the calls.
 */
#include "engine/scene/HookList.h"

namespace engine {

void HookList::Add(Component& component) {
    // The bit in listedHooks records membership, so a component switched off and on again before
    // the next Tidy keeps its single entry.
    if (!component.HasHook(hook) || (component.listedHooks & Component::Bit(hook))) return;
    component.listedHooks |= Component::Bit(hook);
    components.push_back(component);
    needsSorting = true;
}

void HookList::Run() {
    Tidy();
    // The count is fixed beforehand, so a component that a hook adds waits for the next Run.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->running && component->started) {
            Guarded(*component, [&] { (component->*method)(); });
        }
    }
}

void HookList::Tidy() {
    std::erase_if(components, [&](const Ref<Component>& component) {
        if (component && !component->running) component->listedHooks &= ~Component::Bit(hook);
        return !component || !component->running;
    });
    if (std::exchange(needsSorting, false)) SortByExecutionOrder(components);
}

void SortByExecutionOrder(std::vector<Ref<Component>>& components) {
    const auto order = [](const Ref<Component>& component) { return component->Type().executionOrder; };
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

}  // namespace engine
