#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// The objects of an expanded template, complete with fields and references but not yet part of the world:
/// no hook has run. They are destroyed with this object unless they are spawned.
class Hierarchy {
public:
    /// Throws `DataError`.
    Hierarchy(const Json& document, std::string file);
    ~Hierarchy();
    Hierarchy(const Hierarchy&) = delete;
    Hierarchy& operator=(const Hierarchy&) = delete;

    GameObject& Root() const { return *root; }

    /// Brings the root to life. Answers empty if it destroyed itself at once.
    Ref<GameObject> Spawn(Ref<GameObject> parent);
    /// Brings the root's children to life as roots, all in one execution order.
    void SpawnChildren();

private:
    /// A component whose fields wait until everything they may refer to exists.
    struct Unread {
        Component* component;
        DataNode fields;
    };

    void Build(GameObject& object, const DataNode& node, std::vector<Unread>& unread);
    static Component& Attach(GameObject& object, std::string_view key, const DataNode& fields);
    static void CheckNeighbours(const Component& component, const DataNode& fields);

    Ref<GameObject> root;
};

}  // namespace engine
