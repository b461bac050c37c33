/*
 * Walks the offers in list order and shows at most one, so an earlier offer that is due and
 * untaken holds back those after it.
 */
#include "levelplay/player/BoostersController.h"

#include "levelplay/levels/LevelsList.h"

void BoostersController::BoosterInfo::Describe(engine::TypeBuilder<BoosterInfo>& type) {
    type.Field("booster", &BoosterInfo::booster);
    type.Field("startOnLevel", &BoosterInfo::startOnLevel);
}

void BoostersController::Describe(engine::TypeBuilder<BoostersController>& type) {
    type.Field("boosters", &BoostersController::boosters);
}

void BoostersController::OnStart() {
    // The stored index counts from 0 and startOnLevel from 1. The 64-bit sum cannot overflow even
    // at the largest int.
    const std::int64_t level = std::int64_t{LevelsList::Required().CurrentLevelIndex()} + 1;
    for (const BoosterInfo& info : boosters) {
        if (level >= info.startOnLevel && !info.booster->IsActivated()) {
            info.booster->Owner().SetActive(true);
            return;
        }
    }
}
