#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Enum.h"
#include "framework/miscellaneous/NameHash.h"

/// What a unit's AI reacts to. The members listed in `AiTriggersSettings` are numbered by their names.
enum class AiTriggerType : std::int32_t {
    AiEnabled = 0,
    AiDisabled = 1,
    TransitionsDisable = 2,
    TransitionsEnable = 3,
    AiStateExit = 4,  ///< The current state has finished its work.
    RangeEnter = 5,
    RangeExit = 6,
    TakeDamage = Kelvane::Miscellaneous::NameHash("TakeDamage"),
    Die = Kelvane::Miscellaneous::NameHash("Die"),
    Kill = Kelvane::Miscellaneous::NameHash("Kill"),
    Alert = Kelvane::Miscellaneous::NameHash("Alert"),  ///< A unit nearby was hurt.
    Bite = Kelvane::Miscellaneous::NameHash("Bite"),    ///< The unit bit a guard.
};

constexpr auto EnumMembers(AiTriggerType) {
    using enum AiTriggerType;
    return std::to_array<engine::EnumMember<AiTriggerType>>({
        {"AiEnabled", AiEnabled},
        {"AiDisabled", AiDisabled},
        {"TransitionsDisable", TransitionsDisable},
        {"TransitionsEnable", TransitionsEnable},
        {"AiStateExit", AiStateExit},
        {"RangeEnter", RangeEnter},
        {"RangeExit", RangeExit},
        {"TakeDamage", TakeDamage},
        {"Die", Die},
        {"Kill", Kill},
        {"Alert", Alert},
        {"Bite", Bite},
    });
}
