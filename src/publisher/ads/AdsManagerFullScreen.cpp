/*
 * Takes interstitial and rewarded ads from loading to closing. Both kinds go the same way round:
 * the initializer subscribes to the provider's events and loads, a show request keeps the caller's
 * callback, the displayed event raises a visibility flag, and the hidden event lowers it, loads
 * the next ad and gives the answer. They share the saved time scale, and a closed rewarded ad can
 * also restart the interval between interstitials.
 */
#include <utility>

#include "engine/ui/Image.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"

using services::AdFormat;
using services::AdMediationSdk;

namespace BrevantCorp::Larchwood {

namespace {

constexpr float LOAD_RETRY_SECONDS = 2;

}  // namespace

// Must alternate with `TimeScaleOn`. A second call in a row would save the 0 set by the first, and
// time would then stay stopped.
void AdsManager::TimeScaleOff() {
    _onDisplayTimeScale = engine::Time::Scale();
    engine::Time::SetScale(0);
}

void AdsManager::TimeScaleOn() {
    engine::Time::SetScale(_onDisplayTimeScale);
}

// `visible` refers to one of the two flags, so the covered state has to be read before the
// assignment. If a rewarded ad appears while an interstitial is up, the state stays covered and
// the saved scale, say 1, is not overwritten with 0.
void AdsManager::SetOnScreen(bool& visible, bool onScreen) {
    const bool wasCovered = IsInterstitialOrRewardedVisible();
    visible = onScreen;
    if (IsInterstitialOrRewardedVisible() == wasCovered) return;
    wasCovered ? TimeScaleOn() : TimeScaleOff();
}

// Interstitials

void AdsManager::InitializeInterstitialAds() {
    if (GetInterstitialKey().empty()) return;
    _isEnableInterstitial = true;
    _delayInterstitial = GetInterstitialDelay();

    // The handlers are in place before the first load, so its outcome cannot pass unheard.
    services::AdEvents& events = AdMediationSdk::Get().Events(AdFormat::Interstitial);
    events.OnLoadFailed.Add(this, [this](auto&...) { CallLater("LoadInterstitial", LOAD_RETRY_SECONDS); });
    events.OnDisplayFailed.Add(this, [this](auto&...) { OnInterstitialDisplayFailed(); });
    events.OnDisplayed.Add(this, [this](auto&...) { OnInterstitialDisplayed(); });
    events.OnClicked.Add(this, [](auto&...) { BVMANAGER->analyticsManager()->InterstitialClick(); });
    events.OnHidden.Add(this, [this](auto&...) { OnInterstitialHidden(); });
    RecordRevenue(events, &AnalyticsRecords::SessionData::ads_interstitial);
    events.OnRevenuePaid.Add(this, &AdsManager::ReportRevenue);
    LoadInterstitial();
}

float AdsManager::GetInterstitialDelay() const {
    return delayInterstitialOverride >= 0 ? delayInterstitialOverride
                                          : BVMANAGER->bvConfig->InterstitialInterval;
}

void AdsManager::LoadInterstitial() {
    AdMediationSdk::Get().Load(AdFormat::Interstitial, GetInterstitialKey());
}

bool AdsManager::IsInterstitial(bool force) const {
    // `force` lifts the interval alone: the first-request rule, the enabled flag and a loaded ad
    // are still required.
    return _canDisplayInterstitial && _isEnableInterstitial && (_delayInterstitial <= 0 || force) &&
           AdMediationSdk::Get().IsReady(AdFormat::Interstitial, GetInterstitialKey());
}

bool AdsManager::ShowInterstitial(engine::Callback<> action, float delai, bool force) {
    if (!IsInterstitial(force)) {
        // Set by the refusal itself, whatever its reason, so the first request opens the way for
        // later ones.
        _canDisplayInterstitial = true;
        action();
        return false;
    }
    // With -1 the ad is requested at once without the overlay, with 0 at once with it, and with 2
    // the overlay is up for 2 seconds first.
    iInterstitial->Owner().SetActive(delai >= 0);
    aInterstitial = std::move(action);
    if (delai > 0) {
        CallLater("_ShowInterstitial", delai);
    } else {
        _ShowInterstitial();
    }
    return true;
}

void AdsManager::_ShowInterstitial() {
    AdMediationSdk::Get().Show(AdFormat::Interstitial, GetInterstitialKey());
}

void AdsManager::OnInterstitialDisplayed() {
    SetOnScreen(_interstitialVisible, true);
    BVMANAGER->analyticsManager()->InterstitialShow();
    BVMANAGER->dataManager()->IncrementInterstitialsNb();
}

void AdsManager::OnInterstitialDisplayFailed() {
    LoadInterstitial();
    // With an interstitial on screen the pending request is that one's, and its closing will answer it.
    if (!_interstitialVisible) AnswerInterstitial();
}

// The flag falls before the answer, so the callback no longer finds this ad counted as visible.
// The interval starts again from the closing, after a forced ad too.
void AdsManager::OnInterstitialHidden() {
    SetOnScreen(_interstitialVisible, false);
    LoadInterstitial();
    AnswerInterstitial();
    _delayInterstitial = GetInterstitialDelay();
}

void AdsManager::AnswerInterstitial() {
    iInterstitial->Owner().SetActive(false);
    // The member is emptied before the call, so a callback that requests another interstitial can
    // store its own action without having it wiped.
    std::exchange(aInterstitial, nullptr)();
}

// Rewarded ads

void AdsManager::InitializeRewardedAds() {
    if (GetRewardedKey().empty()) return;
    _isEnableRewarded = true;

    services::AdEvents& events = AdMediationSdk::Get().Events(AdFormat::Rewarded);
    events.OnLoadFailed.Add(this, [this](auto&...) { CallLater("LoadRewardedAd", LOAD_RETRY_SECONDS); });
    events.OnDisplayFailed.Add(this, [this](auto&...) { OnRewardedDisplayFailed(); });
    events.OnDisplayed.Add(this, [this](auto&...) { OnRewardedDisplayed(); });
    events.OnClicked.Add(this, [](auto&...) { BVMANAGER->analyticsManager()->RewardedClick(); });
    events.OnReceivedReward.Add(this, [this](auto&...) { _finishRewarded = true; });
    events.OnHidden.Add(this, [this](auto&...) { OnRewardedHidden(); });
    RecordRevenue(events, &AnalyticsRecords::SessionData::ads_rewarded);
    events.OnRevenuePaid.Add(this, &AdsManager::ReportRevenue);
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    AdMediationSdk::Get().Load(AdFormat::Rewarded, GetRewardedKey());
}

bool AdsManager::IsRewardBasedVideo() const {
    return _isEnableRewarded && AdMediationSdk::Get().IsReady(AdFormat::Rewarded, GetRewardedKey());
}

bool AdsManager::ShowRewarded(engine::Callback<bool> action) {
    aRewarded = action;
    if (!IsRewardBasedVideo()) {
        action(false);
        return false;
    }
    // Clears the reward of the previous ad; otherwise closing this one early would be answered
    // with true.
    _finishRewarded = false;
    AdMediationSdk::Get().Show(AdFormat::Rewarded, GetRewardedKey());
    return true;
}

void AdsManager::OnRewardedDisplayed() {
    SetOnScreen(_rewardedVisible, true);
    BVMANAGER->analyticsManager()->RewardedShow();
    BVMANAGER->dataManager()->IncrementRewardedsNb();
}

void AdsManager::OnRewardedDisplayFailed() {
    LoadRewardedAd();
    if (!_rewardedVisible) std::exchange(aRewarded, nullptr)(false);
}

void AdsManager::OnRewardedHidden() {
    SetOnScreen(_rewardedVisible, false);
    LoadRewardedAd();
    std::exchange(aRewarded, nullptr)(_finishRewarded);
    // `False` keeps the current countdown even when the configuration asks for a restart, and
    // `True` restarts it regardless.
    if (Overridden(BVMANAGER->bvConfig->rewardedResetDelay, rewardedResetDelayOverride)) {
        _delayInterstitial = GetInterstitialDelay();
    }
}

}  // namespace BrevantCorp::Larchwood
