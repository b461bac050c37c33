#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Enum.h"

namespace Kelvane::Systems::Sound {

/// A member for each track in `SoundSettings`, with the `NameHash` of its name.
enum class Music : std::int32_t { None = 0 };

constexpr auto EnumMembers(Music) {
    return std::to_array<engine::EnumMember<Music>>({{"None", Music::None}});
}

}  // namespace Kelvane::Systems::Sound
