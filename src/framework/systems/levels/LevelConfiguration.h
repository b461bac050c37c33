#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Kelvane::Systems::Levels {

/// Base of the asset that describes one level of a game.
class LevelConfiguration : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<LevelConfiguration>& type) {
        type.Field("Description", &LevelConfiguration::Description);
    }

    std::string Description;

protected:
    LevelConfiguration() = default;
};

}  // namespace Kelvane::Systems::Levels
