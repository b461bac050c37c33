/*
 * Starts the game's first scene load, or returns to the scene that asked for the start-up.
 * `OnCreate` picks up the forwarding request, and `OnStart` acts on it.
 */
#include "framework/miscellaneous/GameStartPoint.h"

#include "framework/miscellaneous/PlayModeController.h"
#include "framework/miscellaneous/ScenesSettings.h"

namespace Kelvane::Miscellaneous {

void GameStartPoint::StartScene() {
    if (loadingSceneOperation) loadingSceneOperation->allowActivation = true;
}

void GameStartPoint::OnCreate() {
    if (std::exchange(*isInitialized, true)) return;
    if (PlayModeController::IsForwardingToInitialization()) {
        // Copied first, because `FinalizeForwarding` clears the stored name.
        GoToSceneName = *PlayModeController::GetBackToSceneName;
        PlayModeController::FinalizeForwarding();
    }
}

void GameStartPoint::OnStart() {
    if (!GoToSceneName.empty()) {
        engine::Scenes::LoadAsync(std::exchange(GoToSceneName, {}));
        return;
    }
    const ScenesSettings& settings = ScenesSettings::Required();
    if (!settings.autoStartLoading) return;
    loadingSceneOperation = engine::Scenes::LoadAsync(settings.FirstScene, settings.loadFirstSceneMode);
    // Holds the loaded scene back until `StartScene` allows it.
    loadingSceneOperation->allowActivation = false;
}

}  // namespace Kelvane::Miscellaneous
