#pragma once

#include <vector>

#include "levelplay/player/Booster.h"

/// At the start of a level, shows the first offer that is due and not yet taken.
class BoostersController final : public engine::Component {
public:
    struct BoosterInfo {
        static void Describe(engine::TypeBuilder<BoosterInfo>& type);

        /// Its object is inactive until it is chosen.
        engine::Ref<Booster> booster;
        /// Counted from 1 within each round.
        int startOnLevel = 0;
    };

    static void Describe(engine::TypeBuilder<BoostersController>& type);

private:
    void OnStart() override;

    std::vector<BoosterInfo> boosters;
};
