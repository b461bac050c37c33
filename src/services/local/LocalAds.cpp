/*
 * Imitates an ad network inside the game. The start, loads, shows and the consent flow are
 * answered through a queue of notices, which the update empties some frames later, so a caller has
 * returned before it hears the result. Each format has one slot, which a load fills, a show
 * empties and an open view occupies. Once an outcome is set, it decides which loads and displays
 * succeed, and the update closes the views by itself. The banner is made once, then shown, hidden
 * and refreshed from the update.
 */
#include "services/local/LocalAds.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Ref;
using engine::Time;

namespace services {

namespace {

constexpr int ANSWER_FRAMES = 3;
constexpr float UNATTENDED_SECONDS = 0.5f;
constexpr double BANNER_REFRESH_SECONDS = 30;
constexpr const char* FORM_CONSENT_KEY = "TestAdsConsent";

struct FormatFacts {
    const char* name;
    const char* label;
    double revenue;
};

// The rows stand in the order of the `AdFormat` values, which index this table as they do `units`,
// so a new format needs an entry in both.
const FormatFacts& FactsOf(AdFormat format) {
    static constexpr FormatFacts FACTS[] = {{"Interstitial", "INTERSTITIAL", 0.004},
                                            {"Rewarded", "REWARDED", 0.012},
                                            {"Banner", "BANNER", 0.00004}};
    return FACTS[static_cast<size_t>(format)];
}

Ref<GameObject> OpenView(const std::string& name) {
    const Ref<GameObject> view =
        engine::Assets::Load<engine::Template>("templates/services/" + name)->Instantiate();
    // A scene change while the view is open would otherwise take it away.
    view->KeepAcrossScenes();
    return view;
}

engine::ActionList& ClicksOn(GameObject& view, std::string_view button) {
    return view.FindDescendant(button)->GetComponent<engine::Button>()->OnClick;
}

void LogAd(AdFormat format, std::string_view what) {
    engine::Log::Info("[Test ads] {} {}", FactsOf(format).name, what);
}

}  // namespace

void LocalAds::Initialize() {
    Later(ANSWER_FRAMES, [this] {
        initialized = true;
        OnInitialized.Invoke(configuration);
    });
}

// A notice queued in frame 100 with 3 frames is sent by the first update that sees frame 103 or
// later.
void LocalAds::Later(int frames, engine::Callback<> send) {
    notices.push_back({Time::FrameCount() + frames, std::move(send)});
}

void LocalAds::OnUpdate() {
    const auto isDue = [](const Notice& notice) { return notice.frame <= Time::FrameCount(); };
    // The search starts afresh after each notice, because a callback may queue another and so
    // invalidate the iterators. Callers pass at least 1 frame, so what a callback queues is not
    // yet due and the loop ends. Notices due together go out in the order they were queued.
    for (auto due = notices.begin(); (due = std::ranges::find_if(notices, isDue)) != notices.end();) {
        // Moved out first, since erasing destroys the entry that holds the callback.
        const engine::Callback<> send = std::move(due->send);
        notices.erase(due);
        engine::Guarded(*this, send);
    }
    for (const Unit& unit : units) {
        if (!outcome || !unit.view || unit.view->Elapsed() < UNATTENDED_SECONDS) continue;
        // The reward has to come before the closing, which destroys the view.
        if (outcome == AdOutcome::Reward) unit.view->Complete();
        unit.view->Close();
    }
    if (banner) UpdateBanner();
}

void LocalAds::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format);
    // While a load is pending, a further one is ignored along with its unit id; the one answer
    // serves both.
    if (std::exchange(unit.loading, true)) return;
    unit.id = adUnitId;
    // `unit` may be held by reference because `units` is a fixed array inside this object and
    // never moves its elements.
    Later(ANSWER_FRAMES, [this, format, &unit] {
        unit.loading = false;
        // The outcome is read when the answer is due, not when the load was asked for. Without an
        // outcome the comparison is true, so the ad loads.
        unit.loaded = outcome != AdOutcome::NoFill;
        if (verbose) LogAd(format, unit.loaded ? "loaded" : "has no fill");
        if (unit.loaded) {
            Events(format).OnLoaded.Invoke(unit.id, InfoOf(format));
        } else {
            Events(format).OnLoadFailed.Invoke(unit.id, {"no fill"});
        }
    });
}

bool LocalAds::IsReady(AdFormat format, const std::string& adUnitId) const {
    // The outcome is checked again, so that `NoFill` also hides an ad that had loaded before it
    // was set.
    return UnitOf(format).loaded && UnitOf(format).id == adUnitId && outcome != AdOutcome::NoFill;
}

void LocalAds::Show(AdFormat format, const std::string& adUnitId) {
    // Readiness is taken before the slot is emptied. A second show without a new load in between
    // therefore finds nothing ready and fails.
    const bool ready = IsReady(format, adUnitId);
    UnitOf(format).loaded = false;
    Later(1, [this, format, ready] {
        // The view is checked a frame later, when an earlier show may have opened one in the
        // meantime.
        if (!ready || UnitOf(format).view) return FailDisplay(format, "no ad is ready");
        if (outcome == AdOutcome::Fail) return FailDisplay(format, "told to fail");
        Display(format);
    });
}

void LocalAds::Display(AdFormat format) {
    Ref<TestAdView>& view = UnitOf(format).view;
    // A template that is missing or lacks the component ends as a failed display, so the caller
    // still gets an answer.
    try {
        view = *OpenView(FactsOf(format).name)->GetComponent<TestAdView>();
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return FailDisplay(format, "the view cannot be made");
    }

    AdEvents& events = Events(format);
    // Copied into the handlers, so that an ad's later events keep the unit id it was displayed
    // with even if a load changes the slot meanwhile.
    const AdInfo ad = InfoOf(format);
    view->OnClicked.Add([&events, ad] { events.OnClicked.Invoke(ad.adUnitId, ad); });
    view->OnClosed.Add([&events, ad, format] {
        LogAd(format, "closed");
        events.OnHidden.Invoke(ad.adUnitId, ad);
    });
    // Views of the other formats complete too, but no reward is sent for them.
    if (format == AdFormat::Rewarded) {
        view->OnCompleted.Add([&events, ad] {
            LogAd(AdFormat::Rewarded, "earned its reward");
            events.OnReceivedReward.Invoke(ad.adUnitId, {"reward", 1}, ad);
        });
    }
    LogAd(format, "displayed");
    events.OnDisplayed.Invoke(ad.adUnitId, ad);
    events.OnRevenuePaid.Invoke(ad.adUnitId, ad);
}

void LocalAds::FailDisplay(AdFormat format, const std::string& reason) {
    LogAd(format, "failed: " + reason);
    Events(format).OnDisplayFailed.Invoke(UnitOf(format).id, {reason});
}

AdInfo LocalAds::InfoOf(AdFormat format) const {
    return {
        .revenue = FactsOf(format).revenue,
        .networkName = "Test network",
        .adFormat = FactsOf(format).label,
        .adUnitId = UnitOf(format).id,
        .placement = format == AdFormat::Banner ? bannerPlacement : "",
        .networkPlacement = "test-placement",
        .creativeId = "test-creative",
    };
}

void LocalAds::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (banner) return;
    UnitOf(AdFormat::Banner).id = adUnitId;
    banner = OpenView("Banner");
    // Hidden until the update finds that it should be shown.
    banner->SetActive(false);

    // The banner was just made inactive, so the search must not be limited to active objects.
    engine::RectTransform& strip =
        *banner->GetComponentInChildren<engine::RectTransform>(engine::Search::All);
    // The strip spans the full width and its pivot lies on the chosen edge. At the top both
    // anchors have y = 1 and the pivot is {0.5, 1}; any other position gives y = 0, the bottom.
    const float edge = position == BannerPosition::TopCenter ? 1 : 0;
    strip.SetAnchorMin({0, edge});
    strip.SetAnchorMax({1, edge});
    strip.SetPivot({0.5f, edge});

    ClicksOn(*banner, "TestBanner").Add([this] {
        Events(AdFormat::Banner).OnClicked.Invoke(UnitOf(AdFormat::Banner).id, InfoOf(AdFormat::Banner));
    });
}

void LocalAds::UpdateBanner() {
    const bool visible = bannerShown && outcome != AdOutcome::NoFill;
    if (banner->IsActiveSelf() != visible) banner->SetActive(visible);
    // The time of the next load stays as it is while the banner is hidden. After a load at second
    // 12, hiding and showing it before second 42 brings no new revenue, while showing it at second
    // 50 loads at once.
    if (!visible || Time::UnscaledNow() < nextBannerLoad) return;

    nextBannerLoad = Time::UnscaledNow() + BANNER_REFRESH_SECONDS;
    UnitOf(AdFormat::Banner).loaded = true;
    Later(1, [this] {
        const AdInfo ad = InfoOf(AdFormat::Banner);
        Events(AdFormat::Banner).OnLoaded.Invoke(ad.adUnitId, ad);
        Events(AdFormat::Banner).OnRevenuePaid.Invoke(ad.adUnitId, ad);
    });
}

void LocalAds::ShowConsentFlow(engine::Callback<const std::optional<AdError>&> onCompleted) {
    Later(1, [this, onCompleted] {
        // `initialized` is read a frame after the call, so a start completed in between still
        // counts.
        if (!initialized || outcome == AdOutcome::Fail)
            return onCompleted(AdError{"the form is not available"});
        // Any other outcome finishes the flow without a form and leaves the stored consent as it
        // was.
        if (outcome) return onCompleted(std::nullopt);

        const Ref<GameObject> form = OpenView("ConsentForm");
        for (const bool allowed : {true, false}) {
            ClicksOn(*form, allowed ? "Allow" : "Decline").Add([form, allowed, onCompleted] {
                // Stored before the callback runs, so that the callback can already read the
                // answer.
                engine::Preferences::SetInt(FORM_CONSENT_KEY, allowed);
                form->Destroy();
                onCompleted(std::nullopt);
            });
        }
    });
}

void LocalAds::ShowMediationDebugger() {
    OpenView("Debugger")->FindDescendant("Report")->GetComponent<engine::Text>()->SetText(Report());
}

// The user id is cut to its first 8 characters. A consent form that was never answered counts as
// allowed, through the default of 1.
std::string LocalAds::Report() const {
    std::string report = fmt::format(
        "Provider: {}\nInitialized: {}\nKey set: {}\nUser: {:.8}\nConsent: {}\nConsent form: {}\nAge "
        "restricted: {}",
        VendorName(), initialized, hasKey, userId, hasConsent,
        engine::Preferences::GetInt(FORM_CONSENT_KEY, 1) == 1, ageRestricted);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        const std::string& id = UnitOf(format).id;
        const char* state = id.empty() ? "no unit" : IsReady(format, id) ? "ready" : "not ready";
        report += fmt::format("\n{}: {}", FactsOf(format).name, state);
    }
    return report;
}

}  // namespace services
