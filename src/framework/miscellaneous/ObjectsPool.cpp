/*
 * Makes inactive copies of a template under one holder object and hands them out again by their
 * active state. The list keeps its entries, so `Count` includes copies in use.
 */
#include "framework/miscellaneous/ObjectsPool.h"

#include <algorithm>

#include <fmt/core.h>

namespace Kelvane::Miscellaneous {

using engine::GameObject;
using engine::Ref;

ObjectsPool::ObjectsPool(Ref<engine::Template> prefab, int initCount, bool expandable,
                         Ref<GameObject> parentTransform, const std::string& objectName)
    : prefabObject(prefab),
      expandable(expandable),
      parentObject(GameObject::Create(fmt::format("Pool_{}_{}", TotalPoolsCount(), prefab->Name()))) {
    if (parentTransform) parentObject->SetParent(parentTransform);
    for (int i = 0; i < initCount; ++i) Add(objectName);
    ++*totalPoolsCount;
}

Ref<GameObject> ObjectsPool::GetObject(bool autoActivate) {
    const auto free = std::ranges::find_if(
        objectsList, [](Ref<GameObject> object) { return object && !object->IsActive(); });
    if (free == objectsList.end() && !expandable) return {};
    const Ref<GameObject> object = free != objectsList.end() ? *free : Add("");
    // Without `autoActivate` the copy still counts as free, and the next call returns the same one
    // until the caller activates it.
    if (autoActivate) object->SetActive(true);
    return object;
}

Ref<GameObject> ObjectsPool::Add(const std::string& objectName) {
    const Ref<GameObject> copy = prefabObject->Instantiate(parentObject);
    // The number is the count before this copy is added: "Coin" gives Coin_0, then Coin_1.
    if (!objectName.empty()) copy->SetName(fmt::format("{}_{}", objectName, Count()));
    copy->SetActive(false);
    objectsList.push_back(copy);
    return copy;
}

}  // namespace Kelvane::Miscellaneous
