/*
 * Holds a list of rewards as an asset, so that a set can be put together in data and handed to
 * RewardsSystem, which works on its own copy.
 */
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "framework/systems/rewards/RewardStruct.h"

namespace Kelvane::Systems::Rewards {

/// Rewards that are given together.
class RewardConfiguration final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<RewardConfiguration>& type) {
        type.Menu("Settings/Reward Configuration");
        type.Field("rewardStructures", &RewardConfiguration::rewardStructures)
            .Hint("Список наград для выдачи.");
    }

    std::vector<RewardStruct> rewardStructures;
};

}  // namespace Kelvane::Systems::Rewards
