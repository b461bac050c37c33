#pragma once

#include "engine/ui/CanvasGroup.h"

namespace Kelvane::Systems::LoadersScenes {

/// The root of the loading screen. It keeps the bar's value, and fades the screen out when that is 1.
class LoadingSceneProgressTarget final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoadingSceneProgressTarget>& type);

    float Progress() const { return progress; }
    void SetProgress(float value);

private:
    void OnCreate() override { canvasGroup = GetComponent<engine::CanvasGroup>(); }
    engine::Task FadeOut();

    float durationFade = 0.25f;
    float progress = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace Kelvane::Systems::LoadersScenes
