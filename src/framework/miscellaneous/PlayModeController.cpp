/*
 * Sends a directly opened scene through the initialization scene and remembers whether to come
 * back. `GameStartPoint` reads the shared request there and then ends it.
 */
#include "framework/miscellaneous/PlayModeController.h"

#include "engine/scene/World.h"
#include "framework/miscellaneous/GameStartPoint.h"
#include "framework/miscellaneous/ScenesSettings.h"

namespace Kelvane::Miscellaneous {

void PlayModeController::Describe(engine::TypeBuilder<PlayModeController>& type) {
    type.ExecutionOrder(-150'000);
    type.Field("GetBackHere", &PlayModeController::GetBackHere)
        .Hint("Требуется ли переходить после инициализации сразу на текущую сцену");
}

void PlayModeController::FinalizeForwarding() {
    *isForwarding = false;
    GetBackToSceneName->clear();
}

void PlayModeController::OnCreate() {
    if (GameStartPoint::IsInitialized()) return;
    *isForwarding = true;
    if (GetBackHere) *GetBackToSceneName = engine::Scenes::ActiveName();

    // Collected first, so that switching objects off does not disturb the visit.
    std::vector<engine::Ref<engine::GameObject>> active;
    engine::World::VisitActive([&](engine::GameObject& object) { active.push_back(object); });
    for (const auto& object : active) {
        // Switching one object off may destroy another in the list, so each reference is tested
        // again.
        if (object) object->SetActive(false);
    }
    engine::Scenes::Load(ScenesSettings::Required().InitializationScene);
}

}  // namespace Kelvane::Miscellaneous
