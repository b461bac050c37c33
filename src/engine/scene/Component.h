#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;

/// The engine's own components take this execution order, so they are ready in every `OnCreate` of the game.
inline constexpr int EngineExecutionOrder = -1'000'000;

enum class ObjectChange { Pose, Layer, Parent };

/// The hooks that are called often, and therefore only on classes that override them.
enum class Hook { Start, PhysicsStep, Frame, AfterFrame, Contact, TriggerEnter, TriggerExit, ObjectChanged };

/// Behaviour attached to a scene object. Its constructor must have no side effects: data is checked by
/// building components that never come to life. An exception ends only the hook or routine it occurs in.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    GameObject& Owner() const { return *owner; }
    std::string Label() const override;

    /// The component's own switch. It gates the hooks from `OnEnable` to `OnDisable`, but not routines.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }
    bool HasHook(Hook hook) const { return Type().hooks & Bit(hook); }

    /// Destroys the component, not its object, at the end of the frame.
    void Destroy();

    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return owner->GetComponentInChildren<T>(search);
    }

    /// Runs the routine's first step inside the call. It ends when the component is destroyed or its object
    /// deactivated; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Like `StartRoutine`, but only the component's destruction ends a task.
    RoutineHandle StartTask(Task task);
    /// Calls the described method of that name after `seconds` of game time.
    void CallLater(std::string_view method, float seconds);

    // The hooks. Only the engine calls them; overrides may be private.

    /// Once, when the object first is active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the component enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    /// A solid collider began to touch this object's collider or body.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// The object's layer or parent changed, or its world pose did for the first time since it was last
    /// read. For taking note only: it runs in the middle of the change.
    virtual void OnObjectChanged(ObjectChange /*change*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. What is destroyed in the same stroke can still be reached here.
    virtual void OnDestroy() {}

    static constexpr unsigned Bit(Hook hook) { return 1u << static_cast<unsigned>(hook); }

private:
    friend class GameObject;
    friend class HookList;
    friend class World;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the switches now call for.
    void Synchronize();
    /// Runs `OnDestroy` and ends the routines and tasks.
    void Finish();

    GameObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    unsigned listedHooks = 0;
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> tasks;
};

template <class T>
unsigned HooksOf() {
    // An override either changes the class of the member pointer or, being private, cannot be named here.
#define ENGINE_HOOK_BIT(hook)                                                                      \
    (requires { requires std::is_same_v<decltype(&T::On##hook), decltype(&Component::On##hook)>; } \
         ? 0                                                                                       \
         : Component::Bit(Hook::hook))
    return ENGINE_HOOK_BIT(Start) | ENGINE_HOOK_BIT(PhysicsStep) | ENGINE_HOOK_BIT(Frame) |
           ENGINE_HOOK_BIT(AfterFrame) | ENGINE_HOOK_BIT(Contact) | ENGINE_HOOK_BIT(TriggerEnter) |
           ENGINE_HOOK_BIT(TriggerExit) | ENGINE_HOOK_BIT(ObjectChanged);
#undef ENGINE_HOOK_BIT
}

}  // namespace engine
