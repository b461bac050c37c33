#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Enum.h"

namespace Kelvane::Systems::Progress {

/// A member for each feature in `ProgressSettings`, with the `NameHash` of its name.
enum class GameFeatureType : std::int32_t { None = 0 };

constexpr auto EnumMembers(GameFeatureType) {
    return std::to_array<engine::EnumMember<GameFeatureType>>({{"None", GameFeatureType::None}});
}

}  // namespace Kelvane::Systems::Progress
