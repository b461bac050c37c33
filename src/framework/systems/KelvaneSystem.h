#pragma once

#include "engine/scene/Component.h"
#include "framework/miscellaneous/DestroyDuplicate.h"
#include "framework/systems/debugging/DebugSettings.h"

namespace Kelvane::Systems {

/// One of the framework's systems: registered when created, enabled or not, and alive for the whole run.
/// The start-up sequence initializes the enabled ones.
template <class T>
class KelvaneSystem : public engine::Component {
public:
    static engine::Ref<T> Instance() { return _instance; }
    static bool Exists() { return static_cast<bool>(_instance); }

    /// An override does its own work first and ends by awaiting this.
    virtual engine::Task InitializeAsync() {
        if (Debugging::DebugSettings::Required().enableKelvaneMessages) {
            engine::Log::Info("[Kelvane] {} - System Initialized...", engine::DottedName(typeid(T)));
        }
        co_return;
    }

protected:
    void OnCreate() override {
        if (Exists()) {
            Miscellaneous::DestroyDuplicate<T>("KelvaneSystem", *this);
            return;
        }
        _instance = dynamic_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Kelvane::Systems
