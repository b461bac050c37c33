/*
 * Lets data find a class by name, through one map that holds short and full names side by side.
 */
#include "engine/assets/TypeRegistry.h"

namespace engine {

// The keys view the strings inside `type`, which must therefore outlive the registry with its
// names unchanged.
void TypeRegistry::Add(const TypeInfo& type) {
    const auto [entry, added] = byName.emplace(type.name, &type);
    if (!added) {
        if (entry->second == &type) return;
        throw std::logic_error(type.fullName + " has the same name as " + entry->second->fullName);
    }
    byName.emplace(type.fullName, &type);
    all.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

}  // namespace engine
