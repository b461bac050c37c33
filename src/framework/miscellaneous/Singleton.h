#pragma once

#include "engine/scene/Component.h"
#include "framework/miscellaneous/DestroyDuplicate.h"

namespace Kelvane::Miscellaneous {

/// A component that exists once: the first `T` created registers, a later one destroys its own object.
/// A `T` with a `Describe` of its own starts it with `type.Base<Singleton<T>>()`.
template <class T>
class Singleton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Singleton>& type) {
        type.Field("AutoInitializeOnStart", &Singleton::AutoInitializeOnStart)
            .Hint("Автоматически инициализировать класс при загрузке");
        type.Field("DontDestroyOnLoad", &Singleton::DontDestroyOnLoad)
            .Hint("Не уничтожать объект при переключении на другую сцену");
    }

    static engine::Ref<T> Instance() { return _instance; }
    static bool Exists() { return static_cast<bool>(_instance); }

    virtual void Initialize() = 0;

protected:
    /// An override calls this first, and goes on only if the component `IsAlive`.
    void OnCreate() override {
        if (Exists()) {
            DestroyDuplicate<T>("Singleton", *this);
            return;
        }
        _instance = dynamic_cast<T*>(this);
        if (DontDestroyOnLoad) Owner().KeepAcrossScenes();
    }

    void OnStart() override {
        if (AutoInitializeOnStart) Initialize();
    }

private:
    static inline engine::Ref<T> _instance;

    bool AutoInitializeOnStart = true;
    bool DontDestroyOnLoad = true;
};

}  // namespace Kelvane::Miscellaneous
