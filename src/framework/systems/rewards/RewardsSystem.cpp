/*
 * Grants rewards by mapping each one to a resource and adding its amount through ResourcesSystem.
 * The GiveReward overloads all come down to the one that takes a list, which starts the Grant
 * routine. Resources are added before the visualization is awaited, and the callback runs last.
 */
#include "framework/systems/rewards/RewardsSystem.h"

#include "framework/systems/debugging/DebugSystem.h"
#include "framework/systems/resources/ResourcesSystem.h"
#include "framework/systems/rewards/RewardsSystemSettings.h"

namespace Kelvane::Systems::Rewards {

using Debugging::DebugSystem;

void RewardsSystem::GiveReward(std::vector<RewardStruct> rewards, engine::Callback<> onComplete,
                               Visualization visualization) {
    // Grant takes its arguments by value, so they live in the routine and stay valid after this
    // call returns.
    StartRoutine(Grant(std::move(rewards), std::move(onComplete), std::move(visualization)));
}

void RewardsSystem::GiveReward(RewardStruct rewardStruct, engine::Callback<> onComplete,
                               Visualization visualization) {
    GiveReward(std::vector{rewardStruct}, std::move(onComplete), std::move(visualization));
}

void RewardsSystem::GiveReward(const RewardConfiguration& rewardConfiguration, engine::Callback<> onComplete,
                               Visualization visualization) {
    // The list is copied here, so the asset stays unchanged and later edits to it do not affect
    // this grant.
    GiveReward(rewardConfiguration.rewardStructures, std::move(onComplete), std::move(visualization));
}

engine::Routine RewardsSystem::Grant(std::vector<RewardStruct> rewards, engine::Callback<> onComplete,
                                     Visualization visualization) {
    if (rewards.empty()) {
        DebugSystem::LogError("[RewardsSystem] - The reward structure does not contain any elements.");
        // Leaving here skips the callback too, so a caller must not wait for it after passing an
        // empty list.
        co_return;
    }
    for (const RewardStruct& reward : rewards) {
        const Resources::ResourceValue amount{RewardsSystemSettings::Required().GetResourceType(reward.type),
                                              reward.value};
        Resources::ResourcesSystem::Instance()->AddResource(amount);
    }
    // The routine's own shared pointer keeps the visualization alive while it runs. Without one,
    // the callback follows at once.
    if (visualization) co_await visualization->Invoke();
    onComplete();
    DebugSystem::Trace("[RewardsSystem] - The reward was successfully awarded.");
}

}  // namespace Kelvane::Systems::Rewards
