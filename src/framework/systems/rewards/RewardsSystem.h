#pragma once

#include <memory>
#include <vector>

#include "framework/systems/KelvaneSystem.h"
#include "framework/systems/rewards/IRewardVisualization.h"
#include "framework/systems/rewards/RewardConfiguration.h"

namespace Kelvane::Systems::Rewards {

/// Turns rewards into resources, inside the call, then shows them and calls `onComplete`. A grant that is
/// empty or meets an unknown reward logs an error and never completes.
class RewardsSystem final : public KelvaneSystem<RewardsSystem> {
public:
    using Visualization = std::shared_ptr<IRewardVisualization>;

    void GiveReward(std::vector<RewardStruct> rewards, engine::Callback<> onComplete = {},
                    Visualization visualization = {});
    void GiveReward(RewardStruct rewardStruct, engine::Callback<> onComplete = {},
                    Visualization visualization = {});
    void GiveReward(const RewardConfiguration& rewardConfiguration, engine::Callback<> onComplete = {},
                    Visualization visualization = {});

private:
    static engine::Routine Grant(std::vector<RewardStruct> rewards, engine::Callback<> onComplete,
                                 Visualization visualization);
};

}  // namespace Kelvane::Systems::Rewards
