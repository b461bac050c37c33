#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Enum.h"

namespace Kelvane::Systems::Sound {

/// A member for each effect in `SoundSettings`, with the `NameHash` of its name.
enum class Sound : std::int32_t { None = 0 };

constexpr auto EnumMembers(Sound) {
    return std::to_array<engine::EnumMember<Sound>>({{"None", Sound::None}});
}

}  // namespace Kelvane::Systems::Sound
