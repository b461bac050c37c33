#pragma once

#include "engine/scene/Component.h"
#include "framework/systems/levels/LevelProgression.h"

namespace Kelvane::Systems::Levels {

/// Base of a game's level loader. The one created last is the `instance`.
class LevelsSystem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LevelsSystem>& type) {
        type.SinglePerObject();
        type.Field("levelProgression", &LevelsSystem::levelProgression);
    }

    /// Throws `std::out_of_range` for an index outside the progression.
    void LoadLevelByIndex(int levelIndex) {
        LoadLevel(*levelProgression->levels.at(static_cast<std::size_t>(levelIndex)));
    }

    static inline engine::Ref<LevelsSystem> instance;

protected:
    virtual void LoadLevel(LevelConfiguration& configuration) = 0;

    void OnCreate() override { instance = this; }

    engine::Ref<LevelProgression> levelProgression;
};

}  // namespace Kelvane::Systems::Levels
