#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "services/AdMediationSdk.h"
#include "services/local/TestAdView.h"

namespace services {

/// How the local ad provider behaves when nobody is there to watch.
enum class AdOutcome {
    Reward,  ///< Ads are watched to their end.
    Close,   ///< Ads are closed early, without a reward.
    Fail,    ///< Ads load, but cannot be displayed; the consent flow fails too.
    NoFill,  ///< No ad loads.
};

/// An ad provider that needs no network and no key: it shows test ads from "templates/services" and sends the
/// notices, made-up revenue included, that a real provider would.
class LocalAds final : public AdMediationSdk {
public:
    /// Throws when another provider is installed.
    static LocalAds& Get() { return dynamic_cast<LocalAds&>(AdMediationSdk::Get()); }

    /// From here on no view waits for a finger.
    void SetUnattended(AdOutcome value) { outcome = value; }
    /// What the debugger shows.
    std::string Report() const;

    std::string VendorName() const override { return "Local test ads"; }
    std::string VendorId() const override { return "LOCAL"; }

    void SetSdkKey(const std::string& key) override { hasKey = !key.empty(); }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetVerboseLogging(bool on) override { verbose = on; }
    void Initialize() override;
    const AdSdkConfiguration& Configuration() const override { return configuration; }

    void SetHasUserConsent(bool consent) override { hasConsent = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted = restricted; }
    void ShowConsentFlow(engine::Callback<const std::optional<AdError>&> onCompleted) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerPlacement(const std::string&, const std::string& placement) override {
        bannerPlacement = placement;
    }
    void SetBannerShown(const std::string&, bool shown) override { bannerShown = shown; }

    void ShowMediationDebugger() override;

private:
    /// The one ad unit of a format.
    struct Unit {
        std::string id;
        bool loading = false;
        bool loaded = false;
        engine::Ref<TestAdView> view;
    };
    struct Notice {
        std::uint64_t frame;
        engine::Callback<> send;
    };

    void OnUpdate() override;
    void UpdateBanner();
    void Later(int frames, engine::Callback<> send);
    void Display(AdFormat format);
    void FailDisplay(AdFormat format, const std::string& reason);
    AdInfo InfoOf(AdFormat format) const;
    Unit& UnitOf(AdFormat format) { return units[static_cast<size_t>(format)]; }
    const Unit& UnitOf(AdFormat format) const { return units[static_cast<size_t>(format)]; }

    std::optional<AdOutcome> outcome;
    std::vector<Notice> notices;
    std::array<Unit, 3> units;

    /// "ZZ" is the code for an unknown country.
    AdSdkConfiguration configuration{"ZZ"};
    std::string userId;
    bool initialized = false;
    bool hasKey = false;
    bool verbose = false;
    bool hasConsent = false;
    bool ageRestricted = false;

    engine::Ref<engine::GameObject> banner;
    std::string bannerPlacement;
    bool bannerShown = false;
    double nextBannerLoad = 0;
};

}  // namespace services
