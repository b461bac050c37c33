/*
 * Waits for the configured delay and then starts loading the initialization scene. The routine is
 * started on creation, and the settings are read only after the wait.
 */
#include "framework/systems/loaders/InitializationSceneLoader.h"

#include "framework/miscellaneous/ScenesSettings.h"

namespace Kelvane::Systems::LoadersScenes {

void InitializationSceneLoader::Describe(engine::TypeBuilder<InitializationSceneLoader>& type) {
    type.Field("delay", &InitializationSceneLoader::delay)
        .Min(0)
        .Hint("Задержка, после которой начнется загрузка сцены инициализации Kelvane");
}

engine::Routine InitializationSceneLoader::LoadAfterDelay() {
    co_await engine::WaitSeconds{delay};
    // Additive keeps the scene that is already open. If the settings asset is missing, Required
    // throws here.
    engine::Scenes::LoadAsync(ScenesSettings::Required().InitializationScene,
                              engine::LoadSceneMode::Additive);
}

}  // namespace Kelvane::Systems::LoadersScenes
