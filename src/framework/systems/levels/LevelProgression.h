#pragma once

#include <vector>

#include "framework/systems/levels/LevelConfiguration.h"

namespace Kelvane::Systems::Levels {

/// Base of the asset that lists a game's levels in play order.
class LevelProgression : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<LevelProgression>& type) {
        type.Field("levels", &LevelProgression::levels);
    }

    std::vector<engine::Ref<LevelConfiguration>> levels;

protected:
    LevelProgression() = default;
};

}  // namespace Kelvane::Systems::Levels
