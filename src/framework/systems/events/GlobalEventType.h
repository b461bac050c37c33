/*
 * Defines the global events and pairs each with its name in an array that can be read at compile
 * time. The bus builds its table from that array, so the enumeration and the array must change
 * together.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Enum.h"
#include "framework/miscellaneous/NameHash.h"

namespace Kelvane::Systems::GlobalEvents {

/// A new member takes the hash of its name, and is listed below and in `GlobalEventsSettings`.
enum class GlobalEventType : std::int32_t {
    None = 0,
    ProgressLevelChanged = 1,
    XPChanged = 2,
    // The value follows from the text passed to NameHash, so changing that text changes the value.
    Victory = Miscellaneous::NameHash("Victory"),
    LevelStart = Miscellaneous::NameHash("LevelStart"),
    ControlStart = Miscellaneous::NameHash("ControlStart"),
    Defeat = Miscellaneous::NameHash("Defeat"),
    RewardedStart = Miscellaneous::NameHash("RewardedStart"),
    RewardedWatched = Miscellaneous::NameHash("RewardedWatched"),
    SkipLevel = Miscellaneous::NameHash("SkipLevel"),
    InterstitialStart = Miscellaneous::NameHash("InterstitialStart"),
    InterstitialEnd = Miscellaneous::NameHash("InterstitialEnd"),
};

constexpr auto EnumMembers(GlobalEventType) {
    using enum GlobalEventType;
    // A member left out here gets no entry in the bus's table, and subscribing to it or invoking
    // it throws. None is listed as well, so it can be used like the others. The array's size is
    // deduced from the entries.
    return std::to_array<engine::EnumMember<GlobalEventType>>({
        {"None", None},
        {"ProgressLevelChanged", ProgressLevelChanged},
        {"XPChanged", XPChanged},
        {"Victory", Victory},
        {"LevelStart", LevelStart},
        {"ControlStart", ControlStart},
        {"Defeat", Defeat},
        {"RewardedStart", RewardedStart},
        {"RewardedWatched", RewardedWatched},
        {"SkipLevel", SkipLevel},
        {"InterstitialStart", InterstitialStart},
        {"InterstitialEnd", InterstitialEnd},
    });
}

}  // namespace Kelvane::Systems::GlobalEvents
