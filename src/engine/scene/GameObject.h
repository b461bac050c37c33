#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Pose.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
enum class ObjectChange;

/// Which objects a search below an object looks at. It always looks at the object itself.
enum class Search { ActiveOnly, All };

/// A node of the scene: a name, a place in the hierarchy and in space, and the components that give it
/// behaviour. The `World` owns it.
class GameObject final : public Object {
public:
    static void Describe(TypeBuilder<GameObject>& type);

    /// A new, active, empty object at its parent's origin.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});

    GameObject();
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by "/".
    std::string Label() const override;

    const std::string& Tag() const { return tag; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// The object's own switch, whatever its parents' say.
    bool IsActiveSelf() const { return activeSelf; }
    /// True when the object and all its parents are switched on.
    bool IsActive() const { return active; }
    /// The hooks of the components concerned run inside the call.
    void SetActive(bool on);

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    /// The same inside the call. Safe from the object's own callbacks.
    void DestroyNow();
    /// Keeps the object's whole hierarchy alive across scene loads.
    void KeepAcrossScenes();

    Ref<GameObject> Parent() const { return parent; }
    /// Copy the list before a loop that destroys or moves children at once.
    const std::vector<Ref<GameObject>>& Children() const { return children; }
    /// Makes this the last child of `newParent`, or a root.
    void SetParent(Ref<GameObject> newParent, bool keepWorldPose = true);
    /// The first object of that name below this one, depth first, active or not.
    Ref<GameObject> FindDescendant(std::string_view wanted) const;

    /// Calls `visit(GameObject&)` on this object and those below it, parents first. It must not change the
    /// hierarchy.
    template <class F>
    void Visit(Search search, F&& visit) {
        visit(*this);
        for (const Ref<GameObject>& child : children) {
            if (search == Search::All || child->activeSelf) child->Visit(search, visit);
        }
    }

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    /// Asks for the memory of the poses ahead of their use, so that a loop over objects that lie all over
    /// memory fetches the next few while it works on one.
    void PrefetchPoses() const {
        __builtin_prefetch(&local);
        __builtin_prefetch(&worldIsCurrent);
        __builtin_prefetch(&parent);
    }
    /// Setting the pose it has already tells nobody.
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation, local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({local.position, local.rotation, scale}); }

    /// Grows whenever an object at the top of the hierarchy may have moved, or any object changed parents:
    /// while it stands still, so does every root object.
    static std::uint64_t PlaceChanges() { return placeChanges; }
    const Pose& WorldPose() const { return worldIsCurrent ? world : UpdateWorldPose(); }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Turns the forward axis to a point in the world, staying upright.
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    /// Where to draw the object: its world pose, unless it or a parent is shown between two physics steps.
    Pose DrawnPose() const;
    void SetDrawnPose(std::optional<Pose> pose) { drawn = pose; }

    /// On an active object the new component's hooks run inside the call.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, enabled or not; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = Match<T>(component.get())) return match;
        }
        return {};
    }

    /// On this object or its nearest parent that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// On this object or the first below it that has one, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) {
        Ref<T> found;
        Visit(search, [&](GameObject& object) {
            if (!found) found = object.GetComponent<T>();
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        Visit(search, [&](GameObject& object) { object.CollectComponents(found); });
        return found;
    }

private:
    static inline std::uint64_t placeChanges = 0;

    friend class World;
    friend class Hierarchy;

    template <class T, class C>
    static T* Match(C* component) {
        if constexpr (std::is_final_v<T>) {
            return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = Match<T>(component.get())) found.push_back(match);
        }
    }

    /// Adds a component without running any hook.
    Component& Attach(const TypeInfo& type);
    /// Takes a component out of the list, to be destroyed.
    std::unique_ptr<Component> Detach(const Component& component);
    GameObject& Root();
    const Pose& UpdateWorldPose() const;
    void InvalidateWorldPose();
    void Notify(ObjectChange change);

    // What a change of pose reads and writes comes first, in as few cache lines as it fits: an animated
    // crowd poses thousands of bones a frame.
    Pose local;
    mutable bool worldIsCurrent = false;
    mutable Pose world;
    GameObject* parent = nullptr;
    /// One past the last component that takes note of changes, so that a change looks no further.
    std::size_t watchersEnd = 0;
    std::vector<Ref<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    std::optional<Pose> drawn;
    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    bool keptAcrossScenes = false;
    /// In its parent's children, or among the roots.
    bool isListed = false;
};

}  // namespace engine
