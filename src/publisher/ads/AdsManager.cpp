/*
 * Brings up the ad SDK, hands it the player's consent, runs the banner and accounts for ad
 * revenue. Creation starts the SDK if at least one ad key is set; the rest waits for its ready
 * event, which starts the `MmpManager`, then passes on consent, then sets up the ad formats. A
 * paid banner goes two ways: into the session's records and into the revenue report, which holds
 * back tiny sums between runs.
 */
#include "publisher/ads/AdsManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/net/Network.h"
#include "engine/ui/Image.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/MmpManager.h"
#include "publisher/core/PublisherSettings.h"
#include "services/AnalyticsSdk.h"

// Start-up, consent, the banner and revenue. The two full-screen formats are in AdsManagerFullScreen.cpp.

using services::AdFormat;
using services::AdInfo;
using services::AdMediationSdk;

namespace BrevantCorp::Larchwood {

namespace {

// One full turn takes 360 / 270, about 1.33 seconds; the sign sets the direction.
constexpr float LOADER_DEGREES_PER_SECOND = -270;
/// In US dollars. Smaller revenues are added up until they reach it.
constexpr double SMALLEST_REPORTED_REVENUE = 0.0001;

const BVConfig& Config() {
    return *BVManager::instance->bvConfig;
}

}  // namespace

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-10);
    type.Field("isConsentFlowShown", &AdsManager::isConsentFlowShown);
    type.Field("consentFlowStatus", &AdsManager::consentFlowStatus);
    type.Field("iInterstitial", &AdsManager::iInterstitial);
    type.Field("iLoader", &AdsManager::iLoader);
    type.Field("iBanner", &AdsManager::iBanner);
    type.Method("LoadInterstitial", &AdsManager::LoadInterstitial);
    type.Method("LoadRewardedAd", &AdsManager::LoadRewardedAd);
    type.Method("_ShowInterstitial", &AdsManager::_ShowInterstitial);
}

void AdsManager::OnCreate() {
    // Registered before the key check, so the manager can be reached even when no ads are set up.
    BVMANAGER->SetAdsManager(this);
    iBanner->Owner().SetActive(false);
    iInterstitial->Owner().SetActive(false);
    // One key is enough to start the SDK, so the set-up of a single format still has to cope with
    // its own key being empty.
    if (GetInterstitialKey().empty() && GetRewardedKey().empty() && GetBannerKey().empty()) {
        BVConfig::LogWarning("[Ads] not init");
    } else {
        InitMax();
    }
}

void AdsManager::OnFrame() {
    const engine::Quat turn = engine::FromEuler({0, 0, LOADER_DEGREES_PER_SECOND * engine::Time::Delta()});
    // Normalised each frame, or rounding errors would build up in the rotation.
    iLoader->Owner().SetLocalRotation(glm::normalize(iLoader->Owner().LocalRotation() * turn));
    // Counts in unscaled time, so slowing or pausing the game does not lengthen the delay. It may
    // end slightly below 0.
    if (_delayInterstitial > 0) _delayInterstitial -= engine::Time::UnscaledDelta();
}

void AdsManager::InitMax() {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    // Subscribed before `Initialize`, so that the ready event cannot be missed. The key, user id
    // and logging are likewise set before it.
    sdk.OnInitialized.Add(this, &AdsManager::OnSdkInitializedEvent);
    sdk.SetSdkKey(PublisherSettings::Instance().SDK_KEY);
    sdk.SetUserId(BVConfig::deviceKey());
    sdk.SetVerboseLogging(Config().Logs(BVLogCategories::ApplovinMax));
    sdk.Initialize();
}

void AdsManager::OnSdkInitializedEvent(const services::AdSdkConfiguration&) {
    BVMANAGER->mmpManager()->Init();
    InitConsentAndAds();
}

// Consent goes first, so that the SDK knows the player's choice before the ad formats are set up.
void AdsManager::InitConsentAndAds() {
    InitConsent();
    InitAds();
}

void AdsManager::InitConsent() {
    AdMediationSdk::Get().SetHasUserConsent(BVMANAGER->dataManager()->GetGdprAds());
    AdMediationSdk::Get().SetIsAgeRestrictedUser(false);
}

void AdsManager::InitAds() {
    // Loaded before ads can pay. `ReportRevenue` saves the whole map, so starting from an empty
    // one would wipe the sums kept from earlier runs.
    _tooSmallRevenuesPC = BVMANAGER->dataManager()->GetPinecrestRevenue();
    if (Config().UseBanners) InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

const std::string& AdsManager::DATA_PRIVACY_URL() {
    return PublisherSettings::Instance().DATA_PRIVACY_URL;
}

void AdsManager::DisplayGDPR() {
    // The callback gets an empty error on success, and the privacy page opens only then.
    AdMediationSdk::Get().ShowConsentFlow([](const std::optional<services::AdError>& error) {
        if (!error) engine::Network::OpenUrl(DATA_PRIVACY_URL());
    });
}

void AdsManager::InitializeBannerAds() {
    SetBannerTransparency();
    // Leaves `_isEnableBanner` unset, so later calls to `HideBanner` log a warning and do nothing.
    if (GetBannerKey().empty()) return;
    // Must be set before the `HideBanner` call below, which would otherwise refuse to show the
    // banner.
    _isEnableBanner = true;

    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.CreateBanner(GetBannerKey(), services::BannerPosition::BottomCenter);
    sdk.SetBannerPlacement(GetBannerKey(), "MY_BANNER_PLACEMENT");
    services::AdEvents& events = sdk.Events(AdFormat::Banner);
    events.OnClicked.Add(this, [](auto&...) { BVMANAGER->analyticsManager()->BannerClick(); });
    events.OnLoaded.Add(this, [](auto&...) { BVMANAGER->analyticsManager()->BannerShow(); });
    RecordRevenue(events, &AnalyticsRecords::SessionData::ads_banner);
    HideBanner(false);
    // A second listener on the event that `RecordRevenue` uses: that one fills the session's list,
    // this one feeds the report.
    events.OnRevenuePaid.Add(this, &AdsManager::ReportRevenue);
}

void AdsManager::HideBanner(bool hide) {
    if (!_isEnableBanner) {
        BVConfig::LogWarning("[Ads] not init");
        return;
    }
    _bannerHide = hide;
    // The banner and the image `iBanner` are switched together, so neither is left on screen
    // alone.
    AdMediationSdk::Get().SetBannerShown(GetBannerKey(), !_bannerHide);
    iBanner->Owner().SetActive(!_bannerHide);
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride value) {
    // Stored first, because `SetBannerTransparency` reads the field.
    _bannerTransparencyOverride = value;
    SetBannerTransparency();
}

void AdsManager::SetBannerTransparency() {
    const bool transparent = Overridden(Config().TransparentBannerBackground(), _bannerTransparencyOverride);
    // One value fills all channels: 0 is fully clear, 1 is opaque white.
    iBanner->SetColor(engine::Color(transparent ? 0 : 1));
}

// `list` is a pointer to a member that picks which of the session's lists receives the record. The
// session is looked up at each payment, not when subscribing.
void AdsManager::RecordRevenue(services::AdEvents& events, AdList list) {
    events.OnRevenuePaid.Add(this, [this, list](const std::string& adUnitId, const AdInfo& adInfo) {
        (BVMANAGER->analyticsManager()->GetSession().*list).push_back(OnAdRevenuePaidEvent(adUnitId, adInfo));
    });
}

// Builds the session record from the ad's own data; the country comes from the SDK's
// configuration. The revenue is narrowed to float here, while `ReportRevenue` adds up in double.
AnalyticsRecords::AdData AdsManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) const {
    return {
        .revenue = static_cast<float>(adInfo.revenue),
        .country_code = AdMediationSdk::Get().Configuration().countryCode,
        .network_name = adInfo.networkName,
        .ad_unit_id = adInfo.adUnitId,
        .network_placement = adInfo.networkPlacement,
        .placement = adInfo.placement,
        .creative_id = adInfo.creativeId,
    };
}

// Adds up revenue per format, network and country, and logs a sum once it is large enough. Two
// payments of 0.00006 under one key log nothing at first, then a single event of 0.00012, after
// which the key starts again from 0.
void AdsManager::ReportRevenue(const std::string&, const AdInfo& adInfo) {
    const AdMediationSdk& sdk = AdMediationSdk::Get();
    const std::string key = adInfo.adFormat + adInfo.networkName + sdk.Configuration().countryCode;
    // A new key starts at 0. The sum is copied, so it outlives the erased entry below.
    const double value = _tooSmallRevenuesPC[key] += adInfo.revenue;
    if (value >= SMALLEST_REPORTED_REVENUE) {
        _tooSmallRevenuesPC.erase(key);
        const std::vector<services::EventParameter> parameters{
            {"ad_platform", sdk.VendorName()},
            {"ad_source", adInfo.networkName},
            {"ad_unit_name", adInfo.adUnitId},
            {"ad_format", adInfo.adFormat},
            {"value", value},
            {"currency", "USD"},
        };
        services::AnalyticsSdk::Get().LogEvent("ad_impression", parameters);
    }
    // Saved after every payment, reported or not, so that a restart neither loses a held-back sum
    // nor reports one twice.
    BVMANAGER->dataManager()->SetPinecrestRevenue(_tooSmallRevenuesPC);
}

// This and the getters below return references into the config, not copies, so a result is valid
// only as long as that string is.
const std::string& AdsManager::GetInterstitialKey() {
    return Config().AndroidInterstitial;
}

const std::string& AdsManager::GetRewardedKey() {
    return Config().AndroidRewarded;
}

const std::string& AdsManager::GetBannerKey() {
    return Config().AndroidBanner;
}

const std::string& AdsManager::GetAmazonAppID() {
    return Config().AmazonAndroidAppID;
}

const std::string& AdsManager::GetAmazonInterstitialKey() {
    return Config().AmazonAndroidInterstitial;
}

const std::string& AdsManager::GetAmazonRewardedKey() {
    return Config().AmazonAndroidRewarded;
}

const std::string& AdsManager::GetAmazonBannerKey() {
    return Config().AmazonAndroidBanner;
}

}  // namespace BrevantCorp::Larchwood
