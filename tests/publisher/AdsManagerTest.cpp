/*
 * Requests interstitials, rewarded ads and banners from the ads manager, with local test ads
 * behind it. Each request returns whether an ad was started and answers through a callback, which
 * the fixture records as text so that missing and doubled answers both show. Tests pick the ad
 * outcome ahead of time, or tap the ad's own buttons, and let the app run until the ad is over.
 * Time scale matters throughout, because a displayed ad freezes the game and some waits go on
 * during the freeze while others do not.
 */
#include "engine/ui/Image.h"
#include "publisher/PublisherFixture.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/AnalyticsManager.h"
#include "services/local/LocalAds.h"

namespace {

using engine::Time;
using services::AdFormat;
using services::AdOutcome;
using services::LocalAds;

struct AdsManagerTest : PublisherFixture {
    static AdsManager& Ads() { return *Facade().adsManager(); }

    /// Boots and uses up the launch's first request.
    void BootWithOpenGate() {
        Boot();
        Ads().ShowInterstitial(nullptr, -1, true);
    }
    bool Interstitial(float delay = -1, bool force = true) {
        return Ads().ShowInterstitial([this] { answers.push_back("done"); }, delay, force);
    }
    bool Rewarded() {
        return Ads().ShowRewarded(
            [this](bool earned) { answers.push_back(earned ? "earned" : "not earned"); });
    }
    // Raises the revenue event by hand, so a test controls the exact amounts without showing an
    // ad.
    static void Pay(AdFormat format, const char* label, double revenue) {
        LocalAds::Get().Events(format).OnRevenuePaid.Invoke("unit",
                                                            {revenue, "Net", label, "unit", "", "", ""});
    }

    std::vector<std::string> answers;
};

TEST_F(AdsManagerTest, TheFirstRequestIsRefusedAndTheIntervalRunsInUnscaledTime) {
    Boot();
    LocalAds::Get().SetUnattended(AdOutcome::Close);
    // Even a forced request is refused if it is the first of the launch, yet its callback is
    // answered.
    EXPECT_FALSE(Interstitial(-1, true));
    // At scale 0 game time stands still, so the 20 seconds that open the gate can only be
    // unscaled: 19 are too few, one more is enough.
    Time::SetScale(0);
    app.RunFor(19);
    EXPECT_FALSE(Interstitial(-1, false));
    EXPECT_EQ(answers.size(), 2u);

    app.RunFor(1);
    EXPECT_TRUE(Interstitial(-1, false));
    // An accepted request is not answered until its ad is over.
    EXPECT_EQ(answers.size(), 2u);
    app.RunFor(5);
    EXPECT_EQ(answers.size(), 3u);
    // The ad has started a new interval. Only a forced request may ignore it.
    EXPECT_FALSE(Ads().IsInterstitial(false));
    EXPECT_TRUE(Ads().IsInterstitial(true));
    EXPECT_EQ(Preferences::GetInt("INTERSTITIALS_NB1"), 1);
}

TEST_F(AdsManagerTest, EveryOutcomeAnswersOnceAndGivesTheTimeScaleBack) {
    BootWithOpenGate();
    // A scale other than 1 shows that the earlier value is restored and not simply reset.
    Time::SetScale(0.5f);
    const std::pair<AdOutcome, const char*> cases[] = {{AdOutcome::Reward, "earned"},
                                                       {AdOutcome::Close, "not earned"},
                                                       {AdOutcome::Fail, "not earned"},
                                                       {AdOutcome::NoFill, "not earned"}};
    for (const auto& [outcome, answer] : cases) {
        SCOPED_TRACE(static_cast<int>(outcome));
        const bool displays = outcome == AdOutcome::Reward || outcome == AdOutcome::Close;
        LocalAds::Get().SetUnattended(outcome);
        answers.clear();
        for (const bool rewarded : {true, false}) {
            // A failing ad still counts as started, because it fails only when it is to be
            // displayed. With no fill there is nothing to start.
            EXPECT_EQ(rewarded ? Rewarded() : Interstitial(0), outcome != AdOutcome::NoFill);
            app.Step(3);
            EXPECT_EQ(Time::Scale(), displays ? 0 : 0.5f);
            app.RunFor(2);
            EXPECT_EQ(Time::Scale(), 0.5f);
        }
        // The answers are cleared for each outcome, so this also catches a callback that runs
        // twice.
        EXPECT_THAT(answers, ElementsAre(answer, "done"));
        EXPECT_FALSE(Ads().iInterstitial->Owner().IsActive());
    }
}

TEST_F(AdsManagerTest, APlayerEarnsTheRewardOnlyByWatchingToTheEnd) {
    Boot();
    Rewarded();
    app.RunFor(4);
    // Clicks the ad, which gives the single rewarded_click below, and then closes it before its
    // end.
    Tap("AdAction");
    Tap("CloseAd");
    EXPECT_THAT(answers, ElementsAre("not earned"));

    app.RunFor(1);
    Rewarded();
    app.RunFor(7);
    EXPECT_THAT(answers, ElementsAre("not earned", "earned"));
    const Json session = Json::parse(Facade().analyticsManager()->GetSessionJson());
    EXPECT_EQ(session["events"].dump(), R"({"banner_show":1,"rewarded_show":2,"rewarded_click":1})");
    EXPECT_EQ(session["ads_rewarded"].size(), 2u);
    // Both ads count as watched here, also the one that was closed early and earned nothing.
    EXPECT_THAT(EventNames("attribution"), ElementsAre("2_rewardeds_watched"));
}

TEST_F(AdsManagerTest, TwoAdsAtOnceDoNotFreezeTheGame) {
    BootWithOpenGate();
    Rewarded();
    Interstitial();
    app.RunFor(4);
    EXPECT_THAT(answers, ElementsAre("done"));
    // The interstitial is over but the rewarded ad is still up. The scale may return only when the
    // last ad has closed.
    EXPECT_EQ(Time::Scale(), 0);
    app.RunFor(3);
    EXPECT_THAT(answers, ElementsAre("done", "earned"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsManagerTest, ADelayedInterstitialWaitsBehindItsOverlay) {
    BootWithOpenGate();
    Interstitial(2);
    // The delay is 2 seconds: after 1.8 the overlay covers the game without an ad, after 2.2 the
    // ad is there.
    app.RunFor(1.8);
    EXPECT_TRUE(Ads().iInterstitial->Owner().IsActive());
    EXPECT_FALSE(Ads().interstitialVisible());
    app.RunFor(0.4);
    EXPECT_TRUE(Ads().interstitialVisible());
}

TEST_F(AdsManagerTest, AFailedLoadIsRetriedAfterTwoSecondsOfGameTime) {
    LocalAds::Get().SetUnattended(AdOutcome::NoFill);
    Boot();
    // Set after the boot, so the first load has already failed and only a retry can succeed.
    LocalAds::Get().SetUnattended(AdOutcome::Reward);
    Time::SetScale(0);
    // These 5 seconds pass at scale 0 and do not count. Then 1.5 seconds of game time are too few
    // and 2.5 are enough.
    app.RunFor(5);
    Time::SetScale(1);
    app.RunFor(1.5);
    EXPECT_FALSE(Ads().IsRewardBasedVideo());
    app.RunFor(1);
    EXPECT_TRUE(Ads().IsRewardBasedVideo());
}

TEST_F(AdsManagerTest, ARewardedAdRestartsTheIntervalByConfigurationOrOverride) {
    using enum BooleanOverride;
    Boot();
    LocalAds::Get().SetUnattended(AdOutcome::Close);
    // The override wins over the configuration in both directions, and NoOverride leaves the
    // choice to the configuration.
    const std::tuple<bool, BooleanOverride, bool> cases[] = {
        {false, NoOverride, false}, {true, False, false}, {true, NoOverride, true}, {false, True, true}};
    for (const auto& [configured, by, restarts] : cases) {
        Config().rewardedResetDelay = configured;
        Ads().rewardedResetDelayOverride = by;
        // Brings the remaining time of the 20 second interval below 19, so a value above 19 after
        // the ad can only come from a restart.
        app.RunFor(2);
        Rewarded();
        app.RunFor(1);
        EXPECT_EQ(Ads().delayInterstitial() > 19, restarts);
    }
}

TEST_F(AdsManagerTest, WithoutUnitsEveryRequestIsAnsweredAtOnce) {
    // The units are cleared before the boot, so the manager starts without them.
    Config().AndroidInterstitial = Config().AndroidRewarded = Config().AndroidBanner = "";
    BootWithOpenGate();
    EXPECT_FALSE(Interstitial());
    EXPECT_FALSE(Rewarded());
    EXPECT_THAT(answers, ElementsAre("done", "not earned"));
    Ads().HideBanner(false);
    EXPECT_EQ(app.Logged("warning: [Larchwood][CONFIG][Ads] not init"), 2);
}

TEST_F(AdsManagerTest, TheBannerHidesWithItsBackground) {
    Boot();
    EXPECT_TRUE(CanTap("TestBanner"));
    // The background is transparent at first; an override of False makes it opaque.
    EXPECT_EQ(Ads().iBanner->GetColor().a, 0);
    Ads().SetBannerTransparencyOverride(BooleanOverride::False);
    EXPECT_EQ(Ads().iBanner->GetColor().a, 1);
    Ads().HideBanner(true);
    app.Step();
    EXPECT_FALSE(CanTap("TestBanner") || Ads().iBanner->Owner().IsActive());
}

TEST_F(AdsManagerTest, SmallRevenuesAddUpPerFormatAndAcrossLaunches) {
    LocalAds::Get().SetUnattended(AdOutcome::NoFill);
    Boot();
    // The two amounts make 0.00011 together, which would be enough to send an event. Nothing is
    // sent, so each format has a sum of its own.
    Pay(AdFormat::Interstitial, "I", 0.00004);
    Pay(AdFormat::Banner, "B", 0.00007);
    EXPECT_THAT(Events("analytics"), IsEmpty());

    app.Restart();
    LocalAds::Get().SetUnattended(AdOutcome::NoFill);
    Boot();
    // Added to the 0.00004 kept from the last launch, this gives 0.00011 and is sent as one event.
    // The 0.0001 of the rewarded ad is enough by itself.
    Pay(AdFormat::Interstitial, "I", 0.00007);
    Pay(AdFormat::Rewarded, "R", 0.0001);
    const std::vector<Json> events = Events("analytics");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0]["parameters"]["value"].get<double>(), 0.00011, 1e-12);
    EXPECT_EQ(events[1].dump(),
              R"({"name":"ad_impression","parameters":{"ad_platform":"Local test ads","ad_source":"Net",)"
              R"("ad_unit_name":"unit","ad_format":"R","value":0.0001,"currency":"USD"}})");
    // Sums that were sent are gone from the store, and only the banner's 0.00007 still waits.
    EXPECT_EQ(Json::parse(Preferences::GetString("PINECREST_REVENUE1")), Json({{"BNetZZ", 0.00007}}));
}

}  // namespace
