#pragma once

#include <string>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/Template.h"

namespace Kelvane::Miscellaneous {

/// Copies of a template that are made once and used again. A copy is free while it is inactive.
class ObjectsPool {
public:
    /// The first copies are numbered after `objectName`, unless that is empty.
    ObjectsPool(engine::Ref<engine::Template> prefab, int initCount, bool expandable,
                engine::Ref<engine::GameObject> parentTransform = {}, const std::string& objectName = {});

    static int TotalPoolsCount() { return *totalPoolsCount; }

    int Count() const { return static_cast<int>(objectsList.size()); }
    bool Expandable() const { return expandable; }
    /// The holder of the copies.
    engine::Ref<engine::GameObject> ParentObject() const { return parentObject; }
    engine::Ref<engine::GameObject>& operator[](int index) {
        return objectsList.at(static_cast<std::size_t>(index));
    }

    /// The first free copy. When there is none: a new one if the pool may grow, else nothing.
    engine::Ref<engine::GameObject> GetObject(bool autoActivate);

private:
    engine::Ref<engine::GameObject> Add(const std::string& objectName);

    static inline engine::PerRun<int> totalPoolsCount;

    engine::Ref<engine::Template> prefabObject;
    bool expandable;
    engine::Ref<engine::GameObject> parentObject;
    std::vector<engine::Ref<engine::GameObject>> objectsList;
};

}  // namespace Kelvane::Miscellaneous
