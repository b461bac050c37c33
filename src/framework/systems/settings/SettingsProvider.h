#pragma once

#include "engine/scene/Component.h"

namespace Kelvane::Systems::Settings {

/// Base of a game's holder of settings. The first one registers and survives scene loads; a later one does
/// neither.
class SettingsProvider : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SettingsProvider>& type) { type.SinglePerObject(); }

    static inline engine::Ref<SettingsProvider> instance;

protected:
    SettingsProvider() = default;

    void OnCreate() override {
        if (instance) return;
        instance = this;
        Owner().KeepAcrossScenes();
    }
};

}  // namespace Kelvane::Systems::Settings
