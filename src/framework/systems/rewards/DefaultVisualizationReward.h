#pragma once

#include "engine/ui/Image.h"
#include "framework/systems/rewards/IRewardVisualization.h"
#include "framework/systems/rewards/RewardType.h"

/// Shows a reward as its icon, which fades in under `parent`, rises for `duration` and fades out.
class DefaultVisualizationReward final : public IRewardVisualization {
public:
    DefaultVisualizationReward(Kelvane::Systems::Rewards::RewardType rewardType,
                               engine::Ref<engine::GameObject> parent, float duration,
                               engine::Vec3 startPosition = engine::Vec3{0}, float scale = 1);

    engine::Routine Invoke() override;

private:
    engine::Ref<engine::Image> CreateImage() const;

    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::GameObject> parent;
    float duration;
    engine::Vec3 startPosition;
    float scale;
};
