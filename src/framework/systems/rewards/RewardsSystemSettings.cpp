#include "framework/systems/rewards/RewardsSystemSettings.h"

#include "framework/systems/debugging/DebugSystem.h"

void RewardElement::Describe(engine::TypeBuilder<RewardElement>& type) {
    type.Field("name", &RewardElement::name)
        .Hint("Название награды (на английском, без пробелов и специальных символов)");
    type.Field("resourceType", &RewardElement::resourceType)
        .Hint("Тип ресурса, который будет пополняться данной наградой");
    type.Field("sprite", &RewardElement::sprite).Hint("Иконка награды");
}

void RewardsSystemSettings::Describe(engine::TypeBuilder<RewardsSystemSettings>& type) {
    type.Field("rewards", &RewardsSystemSettings::rewards).Hint("Награды");
}

Kelvane::Systems::Resources::ResourceClass RewardsSystemSettings::GetResourceType(RewardType type) const {
    const RewardElement* reward = FindReward(type);
    return reward ? reward->resourceType : std::nullopt;
}

engine::Ref<engine::Sprite> RewardsSystemSettings::GetSprite(RewardType type) const {
    const RewardElement* reward = FindReward(type);
    return reward ? reward->sprite : nullptr;
}

bool RewardsSystemSettings::ValidateAll() const {
    return valueChanged && ValidateStringsBase(rewards, &RewardElement::name) &&
           ValidateDuplicateBase(rewards, &RewardElement::name);
}

const RewardElement* RewardsSystemSettings::FindReward(RewardType type) const {
    const RewardElement* reward = FindByName(rewards, &RewardElement::name, type);
    if (!reward) {
        Kelvane::Systems::Debugging::DebugSystem::LogError(fmt::format(
            "[RewardsSystemSettings] - A Reward with the {} type was not found", engine::EnumName(type)));
    }
    return reward;
}
