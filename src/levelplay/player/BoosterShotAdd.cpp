#include "levelplay/player/BoosterShotAdd.h"

#include "levelplay/player/Shots.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/BVManager.h"

namespace {

/// The session counter of taken shot boosters; the skins use those after it.
constexpr int ANALYTICS_KEY = 0;

}  // namespace

void BoosterShotAdd::Describe(engine::TypeBuilder<BoosterShotAdd>& type) {
    type.Base<Booster>();
    type.Field("shots", &BoosterShotAdd::shots);
}

void BoosterShotAdd::ApplyBooster() {
    BrevantCorp::Larchwood::BVManager::instance->analyticsManager()->AddCustomEvent(ANALYTICS_KEY, 1);
    shots->AddBonusShot();
}
