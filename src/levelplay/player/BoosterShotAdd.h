#pragma once

#include "levelplay/player/Booster.h"

class Shots;

/// One more shot, in this level and every later one.
class BoosterShotAdd final : public Booster {
public:
    static void Describe(engine::TypeBuilder<BoosterShotAdd>& type);

private:
    void ApplyBooster() override;

    engine::Ref<Shots> shots;
};
