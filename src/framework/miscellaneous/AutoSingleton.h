#pragma once

#include "engine/scene/Component.h"
#include "framework/miscellaneous/DestroyDuplicate.h"

namespace Kelvane::Miscellaneous {

/// A component singleton that makes its own object on first use. One placed in a scene never registers.
template <class T>
class AutoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!_instance) {
            const auto object = engine::GameObject::Create(engine::DottedName(typeid(T)));
            object->KeepAcrossScenes();
            _instance = object->template AddComponent<T>();
            static_cast<AutoSingleton&>(*_instance).Initialize();
        }
        return _instance;
    }

    static bool Exists() { return static_cast<bool>(_instance); }

protected:
    virtual void Initialize() = 0;

    void OnCreate() override {
        if (Exists()) DestroyDuplicate<T>("Singleton", *this);
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Kelvane::Miscellaneous
