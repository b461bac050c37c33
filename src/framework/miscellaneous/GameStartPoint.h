#pragma once

#include <memory>
#include <string>

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Kelvane::Miscellaneous {

/// Once its object is activated, loads the first game scene and holds it until `StartScene`. After a
/// forwarding that wants to come back, it opens that scene instead, without holding it.
class GameStartPoint final : public engine::Component {
public:
    /// Whether the start-up has reached a start point in this run.
    static bool IsInitialized() { return *isInitialized; }

    /// The held load of the first scene, or null.
    const engine::SceneLoad* LoadingSceneOperation() const { return loadingSceneOperation.get(); }
    float ProgressLoading() const { return loadingSceneOperation ? loadingSceneOperation->Progress() : 0; }
    void StartScene();

private:
    void OnCreate() override;
    void OnStart() override;

    static inline engine::PerRun<bool> isInitialized;

    std::string GoToSceneName;
    std::shared_ptr<engine::SceneLoad> loadingSceneOperation;
};

}  // namespace Kelvane::Miscellaneous
