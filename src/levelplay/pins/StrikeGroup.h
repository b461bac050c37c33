#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// Celebrates when all the pins below it fall in quick succession. It changes no rule of the game.
class StrikeGroup final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StrikeGroup>& type);

    void DecreasePinCount();

private:
    void OnCreate() override;
    engine::Task Strike();

    float _strikeDuration = 1.5f;
    float _effectDelay = 0.7f;
    engine::ActionList OnHitFx;
    engine::ActionList OnStrike;

    float _firstHitTime = 0;
    int _pinCount = 0;
    bool _firstHit = true;
};
