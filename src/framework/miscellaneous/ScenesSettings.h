#pragma once

#include "engine/scene/Scenes.h"
#include "framework/miscellaneous/SceneField.h"
#include "framework/miscellaneous/StaticScriptableObject.h"

/// Names the scenes of the start-up and says how the first game scene is loaded.
class ScenesSettings final : public Kelvane::Miscellaneous::StaticScriptableObject<ScenesSettings> {
public:
    static void Describe(engine::TypeBuilder<ScenesSettings>& type);

    void Check(std::vector<std::string>& findings) const override;

    Kelvane::Miscellaneous::SceneField LoadingScene;
    Kelvane::Miscellaneous::SceneField InitializationScene;
    Kelvane::Miscellaneous::SceneField FirstScene;
    bool autoStartLoading = true;
    engine::LoadSceneMode loadFirstSceneMode = engine::LoadSceneMode::Single;
};
