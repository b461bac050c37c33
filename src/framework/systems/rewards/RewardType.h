#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "framework/miscellaneous/NameHash.h"

namespace Kelvane::Systems::Rewards {

/// A member for each reward in `RewardsSystemSettings`.
enum class RewardType : std::int32_t { None = 0, Coins = Miscellaneous::NameHash("Coins") };

constexpr auto EnumMembers(RewardType) {
    return std::to_array<engine::EnumMember<RewardType>>(
        {{"None", RewardType::None}, {"Coins", RewardType::Coins}});
}

}  // namespace Kelvane::Systems::Rewards
