#pragma once

#include "engine/scene/Component.h"

/// Turns the global events `InterstitialStart` and `RewardedStart` into ad requests, and the answers into
/// `InterstitialEnd` and `RewardedWatched`. An answer arrives even when the scene has changed meanwhile.
class AdsController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AdsController>& type);

    /// Both make their request in the next frame.
    void ShowInterstitial() { StartRoutine(InterstitialCorotine()); }
    void ShowRewarded() { StartRoutine(RewardedCorotine()); }

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Routine InterstitialCorotine();
    engine::Routine RewardedCorotine();
};
