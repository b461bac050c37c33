/*
 * Ties the names in the configuration's data to the members of BVConfig and answers a few lookups
 * around it. Describe registers the hand-made settings first, then the fields that the import
 * fills, then two former names. EditorImportConfig writes the imported names into the asset file
 * as keys, so renaming one of those fields means changing both places.
 */
#include "publisher/core/BVConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ProductSettings.h"
#include "publisher/core/BvAttributes.h"

namespace BrevantCorp::Larchwood {

void BVConfig::Describe(engine::TypeBuilder<BVConfig>& type) {
    type.Menu("BrevantCorp/Configuration");
    type.Field("gameBvId", &BVConfig::gameBvId).Hint("------------------------------- CONFIG");

    type.Field("ABVersion", &BVConfig::ABVersion).Hint("A/B Tests");
    type.Field("ABForcedSample", &BVConfig::ABForcedSample);
    type.Field("ABSamples", &BVConfig::ABSamples);
    type.Field("ABDebugLog", &BVConfig::ABDebugLog);

    type.Field("UseBanners", &BVConfig::UseBanners).Hint("Ads");
    type.Field("UseBannersInEditor", &BVConfig::UseBannersInEditor)
        .Mark(BvBoolHideAttribute{"UseBanners", false});
    // The data name has no underscore, unlike the private member, which other code reaches through
    // its two accessors.
    type.Field("TransparentBannerBackground", &BVConfig::_transparentBannerBackground);
    type.Field("InterstitialInterval", &BVConfig::InterstitialInterval).Min(0);
    type.Field("rewardedResetDelay", &BVConfig::rewardedResetDelay);

    // A value of 5 turns on LWResourceLoad (1) and ApplovinMax (4); Logs then answers false for
    // LWRequests, as 5 & 2 is 0.
    type.Field("activeLogs", &BVConfig::activeLogs).Hint("System Logs");

    // Returns the field so that the calls below can add a hint or a mark. The member is auto
    // because MmpTenjin is a bool and the others are texts.
    const auto imported = [&type](std::string_view name, auto member) {
        return type.Field(name, member).Mark(BvReadOnlyAttribute{});
    };
    imported("Name", &BVConfig::Name).Hint("------------------------------- AUTO IMPORT");
    imported("FbAppId", &BVConfig::FbAppId);
    imported("FbClientToken", &BVConfig::FbClientToken);
    imported("appleId", &BVConfig::appleId);
    imported("MmpTenjin", &BVConfig::MmpTenjin).Hint("Mmp");
    imported("AdMobAndroidAppId", &BVConfig::AdMobAndroidAppId).Hint("Ad network");
    imported("AdMobIosAppId", &BVConfig::AdMobIosAppId);
    imported("IosInterstitial", &BVConfig::IosInterstitial).Hint("Mediation");
    imported("IosRewarded", &BVConfig::IosRewarded);
    imported("IosBanner", &BVConfig::IosBanner);
    imported("AndroidInterstitial", &BVConfig::AndroidInterstitial);
    imported("AndroidRewarded", &BVConfig::AndroidRewarded);
    imported("AndroidBanner", &BVConfig::AndroidBanner);
    // HiddenField comes on top of the read-only mark; the field stays registered because the
    // import fills it by name too.
    imported("AmazonIosAppID", &BVConfig::AmazonIosAppID).Mark(HiddenField{});
    imported("AmazonIosInterstitial", &BVConfig::AmazonIosInterstitial).Mark(HiddenField{});
    imported("AmazonIosRewarded", &BVConfig::AmazonIosRewarded).Mark(HiddenField{});
    imported("AmazonIosBanner", &BVConfig::AmazonIosBanner).Mark(HiddenField{});
    imported("AmazonAndroidAppID", &BVConfig::AmazonAndroidAppID).Mark(HiddenField{});
    imported("AmazonAndroidInterstitial", &BVConfig::AmazonAndroidInterstitial).Mark(HiddenField{});
    imported("AmazonAndroidRewarded", &BVConfig::AmazonAndroidRewarded).Mark(HiddenField{});
    imported("AmazonAndroidBanner", &BVConfig::AmazonAndroidBanner).Mark(HiddenField{});

    // The former names of two fields, so that older files still load.
    type.Field("BannerDisplayOnInit", &BVConfig::UseBanners);
    type.Field("BannerDisplayOnInitEditor", &BVConfig::UseBannersInEditor);
}

engine::Ref<BVConfig> BVConfig::Create() {
    return engine::Assets::Resource<BVConfig>("BVConfigData");
}

void BVConfig::LogWarning(const std::string& msg) {
    // The text follows the tag with no space between: "x" gives [Larchwood][CONFIG]x.
    engine::Log::Warning("[Larchwood][CONFIG]{}", msg);
}

std::string BVConfig::deviceKey() {
    return engine::Device::UniqueId();
}

std::string BVConfig::GetAndroidId() {
    // Reads the product's identifier with no platform check. It serves as the session's bundleID
    // and as the last part of the settings path.
    return engine::ProductSettings::Instance().identifier;
}

}  // namespace BrevantCorp::Larchwood
