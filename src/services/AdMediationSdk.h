#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Module.h"

namespace services {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdInfo {
    double revenue = 0;  ///< In US dollars.
    std::string networkName;
    std::string adFormat;
    std::string adUnitId;
    std::string placement;
    std::string networkPlacement;
    std::string creativeId;
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AdSdkConfiguration {
    std::string countryCode;
};

/// The notices of one ad format, each with the ad unit's id first. A banner has only `OnLoaded`, `OnClicked`
/// and `OnRevenuePaid`.
struct AdEvents {
    engine::Event<const std::string&, const AdInfo&> OnLoaded, OnDisplayed, OnClicked, OnHidden,
        OnRevenuePaid;
    engine::Event<const std::string&, const AdError&> OnLoadFailed, OnDisplayFailed;
    /// Comes before `OnHidden`.
    engine::Event<const std::string&, const AdReward&, const AdInfo&> OnReceivedReward;
};

/// What the game asks of an ad-mediation provider. Notices arrive on the main thread, and never inside the
/// call that caused them; a provider with threads of its own passes them through `Application::Post`.
class AdMediationSdk : public engine::Module<AdMediationSdk> {
public:
    virtual std::string VendorName() const = 0;
    /// The vendor's identifier, in capitals.
    virtual std::string VendorId() const = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Initialize() = 0;
    virtual const AdSdkConfiguration& Configuration() const = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    /// Lets a user who has played before decide again. `onCompleted` receives an error, or nothing.
    virtual void ShowConsentFlow(engine::Callback<const std::optional<AdError>&> onCompleted) = 0;

    /// For the two full-screen formats. A loaded ad can be shown once.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// The banner starts hidden, and loads and refreshes by itself.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerShown(const std::string& adUnitId, bool shown) = 0;

    virtual void ShowMediationDebugger() = 0;

    engine::Event<const AdSdkConfiguration&> OnInitialized;
    AdEvents& Events(AdFormat format) { return events[static_cast<size_t>(format)]; }

private:
    std::array<AdEvents, 3> events;
};

}  // namespace services
