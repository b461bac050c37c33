#pragma once

#include "engine/scene/Component.h"

namespace Kelvane::Systems::LoadersScenes {

/// Adds the initialization scene to the loading scene, once that has had a moment to show itself.
class InitializationSceneLoader final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InitializationSceneLoader>& type);

private:
    void OnCreate() override { StartRoutine(LoadAfterDelay()); }
    engine::Routine LoadAfterDelay();

    float delay = 0.25f;
};

}  // namespace Kelvane::Systems::LoadersScenes
