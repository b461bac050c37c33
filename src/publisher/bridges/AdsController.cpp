/*
 * Carries ad requests from the global events to the ads manager and the outcomes back. A start
 * event launches a routine, which waits a frame and calls the manager with a free function as
 * callback. Those functions hold no pointer to the component, so they can still run after it is
 * destroyed.
 */
#include "publisher/bridges/AdsController.h"

#include "engine/scene/World.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/ui/SoundControl.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/BVManager.h"

using BrevantCorp::Larchwood::BVManager;
using namespace Kelvane::Systems::GlobalEvents;

namespace {

// Raised for a refused request as well as for a closed ad, so listeners cannot tell the two apart.
void OnInterstitialAnswer() {
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::InterstitialEnd);
}

void OnRewardedAnswer(bool earned) {
    if (earned) return GlobalEventsSystem::Instance()->Invoke(GlobalEventType::RewardedWatched);

    // No event tells of a missed reward, so the sound is brought back here. When another ad is still on
    // screen, its own answer does that.
    if (BVManager::instance->adsManager()->IsInterstitialOrRewardedVisible()) return;
    if (const auto sound = engine::World::Find<SoundControl>()) sound->UpdateListenerState();
}

}  // namespace

void AdsController::Describe(engine::TypeBuilder<AdsController>& type) {
    type.Method("ShowInterstitial", &AdsController::ShowInterstitial);
    type.Method("ShowRewarded", &AdsController::ShowRewarded);
}

void AdsController::OnStart() {
    const auto events = GlobalEventsSystem::Instance();
    events->Subscribe(GlobalEventType::InterstitialStart, {this, &AdsController::ShowInterstitial});
    events->Subscribe(GlobalEventType::RewardedStart, {this, &AdsController::ShowRewarded});
}

void AdsController::OnDestroy() {
    // The events system may already be gone when the component is destroyed.
    if (const auto events = GlobalEventsSystem::Instance()) {
        events->Unsubscribe(GlobalEventType::InterstitialStart, {this, &AdsController::ShowInterstitial});
        events->Unsubscribe(GlobalEventType::RewardedStart, {this, &AdsController::ShowRewarded});
    }
}

engine::Routine AdsController::InterstitialCorotine() {
    // A refused request is answered inside the call. Without this wait, `InterstitialEnd` could be
    // raised while `InterstitialStart` is still being delivered.
    co_await engine::NextFrame{};
    BVManager::instance->adsManager()->ShowInterstitial(&OnInterstitialAnswer, -1, false);
}

engine::Routine AdsController::RewardedCorotine() {
    co_await engine::NextFrame{};
    BVManager::instance->adsManager()->ShowRewarded(&OnRewardedAnswer);
}
