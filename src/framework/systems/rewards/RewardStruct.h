/*
 * Pairs a reward type with its amount and describes both fields to the type builder.
 */
#pragma once

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "framework/systems/rewards/RewardType.h"

namespace Kelvane::Systems::Rewards {

/// An amount of one reward.
struct RewardStruct {
    static void Describe(engine::TypeBuilder<RewardStruct>& type) {
        type.Field("type", &RewardStruct::type).Hint("Тип награды");
        type.Field("value", &RewardStruct::value).Hint("Количество, которое будет начислено");
    }

    RewardStruct() = default;
    // A negative amount becomes 0, so -5 gives nothing instead of reaching Add, which rejects
    // negative counts.
    RewardStruct(RewardType type, int value) : type(type), value(std::max(value, 0)) {}

    RewardType type = RewardType::None;
    int value = 0;
};

}  // namespace Kelvane::Systems::Rewards
