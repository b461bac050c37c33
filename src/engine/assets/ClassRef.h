#pragma once

#include "engine/assets/TypeBuilder.h"

namespace engine {

/// A field that names `Base` or a registered class derived from it.
template <class Base>
class ClassRef {
public:
    ClassRef(const TypeInfo& type = TypeOf<Base>()) : type(&type) {}

    const TypeInfo& Get() const { return *type; }
    void Read(const DataNode& node) { type = &node.AsClass(TypeOf<Base>()); }

private:
    const TypeInfo* type;
};

}  // namespace engine
