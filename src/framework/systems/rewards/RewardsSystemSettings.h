#pragma once

#include "engine/ui/Sprite.h"
#include "framework/systems/KelvaneSystemSettings.h"
#include "framework/systems/resources/Resource.h"
#include "framework/systems/rewards/RewardType.h"

struct RewardElement {
    static void Describe(engine::TypeBuilder<RewardElement>& type);

    std::string name;
    Kelvane::Systems::Resources::ResourceClass resourceType =
        engine::TypeOf<Kelvane::Systems::Resources::Resource>();
    engine::Ref<engine::Sprite> sprite;
};

/// Gives each reward type its resource and its icon. A type that is not listed gets an error line and
/// nothing.
class RewardsSystemSettings final : public Kelvane::Systems::KelvaneSystemSettings<RewardsSystemSettings> {
public:
    using RewardType = Kelvane::Systems::Rewards::RewardType;

    static void Describe(engine::TypeBuilder<RewardsSystemSettings>& type);

    Kelvane::Systems::Resources::ResourceClass GetResourceType(RewardType type) const;
    engine::Ref<engine::Sprite> GetSprite(RewardType type) const;

private:
    bool ValidateAll() const override;
    const RewardElement* FindReward(RewardType type) const;

    std::vector<RewardElement> rewards;
};
