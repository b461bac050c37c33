#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/assets/TypeInfo.h"

namespace engine {

/// The classes that data may name. Each folder adds its own in one function.
class TypeRegistry {
public:
    /// Data names a class by its short or its full name. Two classes may not share a short name.
    void Add(const TypeInfo& type);

    template <class... T>
    void Add() {
        (Add(TypeOf<T>()), ...);
    }

    /// Null when there is none.
    const TypeInfo* Find(std::string_view name) const;
    /// In the order of registration.
    const std::vector<const TypeInfo*>& All() const { return all; }

private:
    std::vector<const TypeInfo*> all;
    std::map<std::string_view, const TypeInfo*> byName;
};

}  // namespace engine
