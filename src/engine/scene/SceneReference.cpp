/*
 * Resolves a reference written as path:Class, seen from a holder object. With a path, it walks to
 * one object and searches only that one; without, it tries the holder and then its ancestors,
 * nearest first. The caller's filter decides on each candidate.
 */
#include "engine/scene/SceneReference.h"

#include "engine/scene/Component.h"

namespace engine {

namespace {

// Widens the search by one ancestor at a time, so a name close to the holder wins over the same
// name further away.
GameObject* FindNearest(GameObject& holder, std::string_view name) {
    for (GameObject* scope = &holder; scope; scope = scope->Parent().Get()) {
        if (scope->Name() == name) return scope;
        if (GameObject* found = scope->FindDescendant(name).Get()) return found;
    }
    return nullptr;
}

GameObject* FollowPath(GameObject& holder, std::string_view path) {
    GameObject* at = &holder;
    for (bool first = true; at && !path.empty(); first = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Removes the slash along with the step; the minimum covers the last step, which has none.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            at = at->Parent().Get();
        } else if (step != ".") {
            // Only the very first step searches outward. In "../Door" the ".." has used it up, so
            // Door is sought below the parent and nowhere else.
            at = first ? FindNearest(holder, step) : at->FindDescendant(step).Get();
        }
    }
    return at;
}

bool IsOfClass(const Component& component, std::string_view name) {
    for (const TypeInfo* type = &component.Type(); type; type = type->base) {
        if (type->name == name) return true;
    }
    return false;
}

Object* Pick(GameObject& object, std::string_view className, DataNode::Filter accepts) {
    // Without a class name the object itself is offered before its components; with one, only a
    // component can be the result.
    if (className.empty() && accepts(object)) return &object;
    for (const auto& component : object.Components()) {
        if ((className.empty() || IsOfClass(*component, className)) && accepts(*component))
            return component.get();
    }
    return nullptr;
}

}  // namespace

Object* ResolveSceneReference(GameObject& holder, std::string_view reference, DataNode::Filter accepts) {
    if (reference.empty()) return nullptr;
    const std::string_view path = reference.substr(0, reference.find(':'));
    // "Door:Lock" gives the path "Door" and the class "Lock"; ":Lock" gives an empty path. Without
    // a colon the minimum keeps the start within the string, where substr would otherwise throw,
    // and the class is empty.
    const std::string_view className = reference.substr(std::min(reference.size(), path.size() + 1));

    if (!path.empty()) {
        GameObject* object = FollowPath(holder, path);
        return object ? Pick(*object, className, accepts) : nullptr;
    }
    for (GameObject* object = &holder; object; object = object->Parent().Get()) {
        if (Object* target = Pick(*object, className, accepts)) return target;
    }
    return nullptr;
}

}  // namespace engine
