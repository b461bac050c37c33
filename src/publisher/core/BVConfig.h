#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace BrevantCorp::Larchwood {

/// Flags: in data, one name or the sum of several.
enum class BVLogCategories : std::int32_t { LWResourceLoad = 1, LWRequests = 2, ApplovinMax = 4 };

constexpr auto EnumMembers(BVLogCategories) {
    using enum BVLogCategories;
    return std::to_array<engine::EnumMember<BVLogCategories>>(
        {{"LWResourceLoad", LWResourceLoad}, {"LWRequests", LWRequests}, {"ApplovinMax", ApplovinMax}});
}

/// The publisher layer's configuration. The fields from `Name` on are filled by `EditorImportConfig`.
class BVConfig final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<BVConfig>& type);

    static constexpr const char* VERSION = "1.43.1";

    /// The asset "BVConfigData" of the built-in resources; empty when it is missing.
    static engine::Ref<BVConfig> Create();
    static void LogWarning(const std::string& msg);
    /// The device's unique identifier. Setting it has no effect.
    static std::string deviceKey();
    static void SetDeviceKey(const std::string&) {}
    static std::string GetAndroidId();

    /// Fetches this game's settings from the game API, blocking, and writes them into the asset and its file.
    /// A failure logs an error, changes no file and answers false. Without a `gameBvId` nothing happens.
    bool EditorImportConfig();

    bool Logs(BVLogCategories category) const {
        return (static_cast<int>(activeLogs) & static_cast<int>(category)) != 0;
    }
    bool TransparentBannerBackground() const { return _transparentBannerBackground; }
    void SetTransparentBannerBackground(bool transparent) { _transparentBannerBackground = transparent; }

    std::string gameBvId;

    std::uint32_t ABVersion = 1;
    std::string ABForcedSample;
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;

    bool UseBanners = true;
    bool UseBannersInEditor = true;
    float InterstitialInterval = 20;
    bool rewardedResetDelay = false;

    BVLogCategories activeLogs{};

    std::string Name;
    std::string FbAppId, FbClientToken;
    std::string appleId;
    bool MmpTenjin = true;
    std::string AdMobAndroidAppId, AdMobIosAppId;
    std::string IosInterstitial, IosRewarded, IosBanner;
    std::string AndroidInterstitial, AndroidRewarded, AndroidBanner;
    std::string AmazonIosAppID, AmazonIosInterstitial, AmazonIosRewarded, AmazonIosBanner;
    std::string AmazonAndroidAppID, AmazonAndroidInterstitial, AmazonAndroidRewarded, AmazonAndroidBanner;

private:
    bool _transparentBannerBackground = false;
};

}  // namespace BrevantCorp::Larchwood
