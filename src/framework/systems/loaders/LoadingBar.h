#pragma once

#include "engine/ui/Image.h"
#include "framework/systems/loaders/LoadingSceneProgressTarget.h"

namespace Kelvane::Systems::LoadersScenes {

/// Fills the image on its object as far as the loading screen above it has come.
class LoadingBar final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LoadingBar>& type) { type.Requires<engine::Image>(); }

private:
    void OnAfterFrame() override {
        GetComponent<engine::Image>()->SetFillAmount(
            GetComponentInParent<LoadingSceneProgressTarget>()->Progress());
    }
};

}  // namespace Kelvane::Systems::LoadersScenes
