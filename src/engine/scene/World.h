#pragma once

#include <span>
#include <unordered_map>

#include "engine/core/Module.h"
#include "engine/scene/Component.h"
#include "engine/scene/HookList.h"

namespace engine {

/// Owns every scene object and takes the components through their life cycle.
class World final : public Module<World> {
public:
    World();
    ~World() override;

    static const std::vector<Ref<GameObject>>& Roots() { return Get().roots; }

    /// Calls `visit(GameObject&)` on every active object in hierarchy order. It must not change the
    /// hierarchy.
    template <class F>
    static void VisitActive(F&& visit) {
        for (const Ref<GameObject>& root : Roots()) {
            if (root->IsActive()) root->Visit(Search::ActiveOnly, visit);
        }
    }

    /// The active objects with the tag, in hierarchy order.
    static std::vector<Ref<GameObject>> FindWithTag(std::string_view tag);

    /// Every `T` on an active object, enabled or not, in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        VisitActive([&](GameObject& object) { object.CollectComponents(found); });
        return found;
    }

    /// The first of `FindAll`, or empty.
    template <class T>
    static Ref<T> Find() {
        const std::vector<Ref<T>> all = FindAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }

    // The rest is for the engine itself.

    /// A new object that is not yet active and, without a parent, not yet a root.
    GameObject& NewObject(GameObject* parent);
    /// Makes the object the last child of `parent`, or the last root.
    void Link(GameObject& object, GameObject* parent);
    /// Brings the hierarchies into line with their switches, running the hooks of all in one execution order.
    void UpdateActivity(std::span<const Ref<GameObject>> objects);
    void OnEnabled(Component& component);

    void DestroyLater(Object& objectOrComponent) { condemned.push_back(objectOrComponent); }
    void DestroyNow(std::span<const Ref<GameObject>> objects);
    void DestroyScenes();
    void DestroyEverything();

    void RunStarts();
    void RunPhysicsStep() { physicsStep.Run(); }
    void RunFrame() { frame.Run(); }
    void RunAfterFrame() { afterFrame.Run(); }
    /// Calls the enabled components in execution order.
    void Broadcast(const std::function<void(Component&)>& call);
    void DestroyCondemned();
    /// Only between frames, when no callback of a destroyed object can still be running.
    void FreeDestroyed();

private:
    void Unlink(GameObject& object);
    void DestroyNow(Component& component);
    void DestroyRoots(bool keptOnesToo);
    /// Empties the references to the hierarchy and keeps its memory until the frame is over.
    void Bury(GameObject& object);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<Ref<GameObject>> roots;
    std::vector<Ref<Component>> unstarted;
    HookList physicsStep;
    HookList frame;
    HookList afterFrame;
    std::vector<Ref<Object>> condemned;
    std::vector<std::unique_ptr<Object>> destroyed;
};

}  // namespace engine
