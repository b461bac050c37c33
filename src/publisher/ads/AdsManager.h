#pragma once

#include <map>
#include <string>

#include "publisher/ads/BooleanOverride.h"
#include "publisher/core/AnalyticsRecords.h"
#include "publisher/core/BaseManager.h"
#include "services/AdMediationSdk.h"

namespace engine {
class Image;
}

namespace BrevantCorp::Larchwood {

/// Starts the ad-mediation provider and runs its interstitial, rewarded and banner ads. Failures never reach
/// the game: it is answered through its callbacks alone. Time stands still while an ad covers the screen.
class AdsManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<AdsManager>& type);

    /// The publisher's privacy page, from `PublisherSettings`.
    static const std::string& DATA_PRIVACY_URL();

    /// Tells whether an ad will be shown. `action` runs at once when the request is refused, as the first of
    /// every launch is, and otherwise when the ad has closed or failed to appear. A `delai` of 0 or more
    /// shows a waiting overlay, for that much game time; `force` ignores the interval between interstitials.
    bool ShowInterstitial(engine::Callback<> action, float delai, bool force);
    /// Tells whether an ad is shown. `action` learns whether the reward was earned: at once when no ad is
    /// ready, and otherwise when the ad has closed or failed to appear.
    bool ShowRewarded(engine::Callback<bool> action);

    bool IsInterstitial(bool force) const;
    bool IsRewardBasedVideo() const;
    bool IsInterstitialOrRewardedVisible() const { return _rewardedVisible || _interstitialVisible; }
    bool interstitialVisible() const { return _interstitialVisible; }
    void SetInterstitialVisible(bool visible) { _interstitialVisible = visible; }
    bool rewardedVisible() const { return _rewardedVisible; }
    void SetRewardedVisible(bool visible) { _rewardedVisible = visible; }
    /// The unscaled seconds left before the next interstitial. Setting them has no effect.
    float delayInterstitial() const { return _delayInterstitial; }
    void SetDelayInterstitial(float) {}

    void TimeScaleOff();
    void TimeScaleOn();

    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    void HideBanner(bool hide);
    BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void SetBannerTransparencyOverride(BooleanOverride value);

    /// Runs the provider's consent flow and, unless that fails, opens the publisher's privacy page.
    void DisplayGDPR();
    AnalyticsRecords::AdData OnAdRevenuePaidEvent(const std::string& adUnitId,
                                                  const services::AdInfo& adInfo) const;

    static const std::string& GetInterstitialKey();
    static const std::string& GetRewardedKey();
    static const std::string& GetBannerKey();
    static const std::string& GetAmazonAppID();
    static const std::string& GetAmazonInterstitialKey();
    static const std::string& GetAmazonRewardedKey();
    static const std::string& GetAmazonBannerKey();
    /// The further ad network is reached through the mediation alone, so these have nothing to do.
    void InitAmazon() {}
    void RequestAmazonBanner() {}

    bool isConsentFlowShown = false;
    int consentFlowStatus = 0;
    engine::Ref<engine::Image> iInterstitial, iLoader, iBanner;
    /// From 0 up it replaces the configured interval.
    float delayInterstitialOverride = -1;
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;

private:
    using AdList = std::vector<AnalyticsRecords::AdData> AnalyticsRecords::SessionData::*;

    void OnCreate() override;
    void OnFrame() override;

    void InitMax();
    void OnSdkInitializedEvent(const services::AdSdkConfiguration& configuration);
    void InitConsentAndAds();
    void InitConsent();
    void InitAds();
    /// Raises or clears one of the two flags, and keeps time stopped for as long as either is raised.
    void SetOnScreen(bool& visible, bool onScreen);

    float GetInterstitialDelay() const;
    void LoadInterstitial();
    void _ShowInterstitial();
    void OnInterstitialDisplayed();
    void OnInterstitialDisplayFailed();
    void OnInterstitialHidden();
    void AnswerInterstitial();

    void LoadRewardedAd();
    void OnRewardedDisplayed();
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();

    void InitializeBannerAds();
    void SetBannerTransparency();
    /// From here on each paid event goes into that list of the session.
    void RecordRevenue(services::AdEvents& events, AdList list);
    void ReportRevenue(const std::string& adUnitId, const services::AdInfo& adInfo);

    bool _rewardedVisible = false;
    bool _interstitialVisible = false;
    engine::Callback<bool> aRewarded;
    engine::Callback<> aInterstitial;
    bool _finishRewarded = false;
    float _delayInterstitial = 0;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _canDisplayInterstitial = false;
    float _onDisplayTimeScale = 0;

    bool _isEnableBanner = false;
    bool _bannerHide = true;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;
    std::map<std::string, double> _tooSmallRevenuesPC;
};

}  // namespace BrevantCorp::Larchwood
