/*
 * Passes the loading value on through Progress and, once it is exactly 1, runs a coroutine that
 * fades the canvas group and then deactivates its object.
 */
#include "framework/systems/loaders/LoadingSceneProgressTarget.h"

#include "engine/tween/Tween.h"

namespace Kelvane::Systems::LoadersScenes {

void LoadingSceneProgressTarget::Describe(engine::TypeBuilder<LoadingSceneProgressTarget>& type) {
    type.Requires<engine::CanvasGroup>();
    type.Field("durationFade", &LoadingSceneProgressTarget::durationFade).Min(0);
}

void LoadingSceneProgressTarget::SetProgress(float value) {
    progress = value;
    if (value == 1) StartTask(FadeOut());
}

engine::Task LoadingSceneProgressTarget::FadeOut() {
    engine::Tween::Fade(canvasGroup, 0, durationFade).Play();
    co_await engine::WaitRealSeconds{durationFade};
    // The group may be destroyed during the wait, so it is tested before use.
    if (canvasGroup) canvasGroup->Owner().SetActive(false);
}

}  // namespace Kelvane::Systems::LoadersScenes
