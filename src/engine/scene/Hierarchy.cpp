/*
 * Builds a tree of objects from a template's data in two passes. Build creates the objects and
 * attaches their components, setting the fields aside; the constructor then checks and reads those
 * fields, when everything in the tree exists to be referred to. The objects stay lifeless until
 * Spawn or SpawnChildren links them into the world and updates their activity. What has not been
 * handed over by then is destroyed with the hierarchy.
 */
#include "engine/scene/Hierarchy.h"

#include "engine/Application.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// Beyond this, floats are too coarse for the physics and the navigation mesh.
constexpr float MaxCoordinate = 1e5f;

// The limit holds for each axis and either sign, and is itself allowed: -100000 passes, 100001
// fails.
Vec3 ReadCoordinates(const DataNode& node) {
    const auto v = node.As<Vec3>();
    if (glm::any(glm::greaterThan(glm::abs(v), Vec3(MaxCoordinate)))) node.Fail("the number is too large");
    return v;
}

}  // namespace

Hierarchy::Hierarchy(const Json& document, std::string file) : root(World::Get().NewObject(nullptr)) {
    try {
        DataSource source{std::move(file), document};
        std::vector<Unread> unread;
        Build(*root, DataNode(source), unread);
        for (const auto& [component, fields] : unread) {
            source.holder = &component->Owner();
            // All components are attached by now, so their order in the data does not matter to
            // this check.
            CheckNeighbours(*component, fields);
            component->Type().ReadFields(fields, InstanceOf(*component));
        }
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-built tree has to be
        // destroyed here.
        root->DestroyNow();
        throw;
    }
}

Hierarchy::~Hierarchy() {
    // Spawn leaves the root empty, so nothing happens here. After SpawnChildren the root itself is
    // still destroyed, without the children that moved away.
    if (root) root->DestroyNow();
}

Ref<GameObject> Hierarchy::Spawn(Ref<GameObject> parent) {
    // Gives up the root before any hook runs, so the destructor no longer touches it.
    const Ref<GameObject> spawned = std::exchange(root, {});
    World::Get().Link(*spawned, parent.Get());
    World::Get().UpdateActivity({&spawned, 1});
    return spawned;
}

void Hierarchy::SpawnChildren() {
    // A copy, because linking a child elsewhere changes the root's own list. All children are
    // linked before the single activity update, so the hooks of one find the others in place.
    const std::vector<Ref<GameObject>> spawned = root->Children();
    for (const Ref<GameObject>& child : spawned) World::Get().Link(*child, nullptr);
    World::Get().UpdateActivity(spawned);
}

void Hierarchy::Build(GameObject& object, const DataNode& node, std::vector<Unread>& unread) {
    node.AllowOnly(
        {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    if (node.Has("name")) object.name = node["name"].AsString();
    if (node.Has("tag")) object.tag = Layers::ReadTag(node["tag"]);
    if (node.Has("layer")) object.layer = Layers::ReadLayer(node["layer"]);
    if (node.Has("active")) object.activeSelf = node["active"].AsBool();
    if (node.Has("position")) {
        object.local.position = ReadCoordinates(node["position"]);
        // The position is written straight to the field, past SetLocalPose, so the change has to
        // be counted by hand.
        ++GameObject::placeChanges;
    }
    if (node.Has("rotation")) object.local.rotation = node["rotation"].As<Quat>();
    if (node.Has("scale")) object.local.scale = ReadCoordinates(node["scale"]);

    if (node.Has("components")) {
        const DataNode components = node["components"];
        for (std::size_t i = 0; i < components.MemberCount(); ++i) {
            const DataNode fields = components.Member(i);
            // An object's components are noted before those of its children, and the fields are
            // later read in that order.
            unread.push_back({&Attach(object, components.MemberName(i), fields), fields});
        }
    }
    if (node.Has("children")) {
        const DataNode children = node["children"];
        for (std::size_t i = 0; i < children.ElementCount(); ++i) {
            Build(World::Get().NewObject(&object), children.Element(i), unread);
        }
    }
}

Component& Hierarchy::Attach(GameObject& object, std::string_view key, const DataNode& fields) {
    // What follows a '#' only tells keys apart: "Light#2" looks up "Light". Without a '#', find
    // gives npos and the whole key is used.
    const TypeInfo* type = Application::Get().Types().Find(key.substr(0, key.find('#')));
    if (!type) fields.Fail("unknown class");
    if (!type->IsA(TypeOf<Component>())) fields.Fail("this class is not a component");
    if (!type->CanCreate()) fields.Fail("this class is abstract");
    return object.Attach(*type);
}

void Hierarchy::CheckNeighbours(const Component& component, const DataNode& fields) {
    const auto count = [&](const TypeInfo& type) {
        return std::ranges::count_if(component.Owner().Components(),
                                     [&](const auto& neighbour) { return neighbour->Type().IsA(type); });
    };
    // Rules declared on a base class bind the classes derived from it as well.
    for (const TypeInfo* type = &component.Type(); type; type = type->base) {
        // The count includes the component itself, hence more than 1. It also includes derived
        // classes, so two different ones conflict if their common base is single per object.
        if (type->singlePerObject && count(*type) > 1)
            fields.Fail("an object can have only one " + type->name);
        for (const auto required : type->required) {
            if (count(required()) == 0) fields.Fail("needs a " + required().name + " on the same object");
        }
    }
}

}  // namespace engine
