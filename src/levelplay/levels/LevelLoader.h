#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/Component.h"

/// Puts the current level into the game scene and turns its results into progress. The next level is played
/// by loading the scene again.
class LevelLoader final : public engine::Component {
public:
    /// Raised when the level has been placed.
    static inline engine::PerRun<engine::Event<>> onLevelStart;
    /// Raised for a win or a skip, before the level index advances.
    static inline engine::PerRun<engine::Event<>> onVictory;
    static inline engine::PerRun<engine::Event<>> onDefeat;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void LevelAsyncLoadCompleted(engine::Ref<engine::Template> level);
    void OnVictory();
    void OnDefeat();

    engine::AssetReference currentLevel;
};
