#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// The moments of a frame at which the application calls its modules, in the order they were added.
class ModuleHooks : public Object {
public:
    /// Before anything else: input and other news from outside.
    virtual void OnFrameBegin() {}
    /// After the components' `OnPhysicsStep`, before the routines that wait for the step.
    virtual void OnPhysicsStep() {}
    /// After the components' `OnFrame` and the routines.
    virtual void OnUpdate() {}
    /// After the components' `OnAfterFrame`.
    virtual void OnLayout() {}
    /// The frame is complete: the window draws it here, through `Application::Draw`.
    virtual void OnPresent() {}
    /// Only when a picture is wanted, with a current GL context. Must not change the game.
    virtual void OnDraw() {}
};

/// A part of the engine that exists once per run and outlives every scene object and asset.
template <class T>
class Module : public ModuleHooks {
public:
    static T& Get() {
        if (!instance) ThrowEmptyReference(typeid(T));
        return static_cast<T&>(*instance);
    }

    static bool Exists() { return instance != nullptr; }

protected:
    Module() { instance = this; }
    ~Module() override { instance = nullptr; }

private:
    static inline Module* instance = nullptr;
};

}  // namespace engine
