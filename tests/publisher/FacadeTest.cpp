/*
 * Checks the publisher facade and its managers on local providers: launch and level counters,
 * milestone events, attribution, stored values and the draw of the player's A/B sample. Most tests
 * seed the preferences or the config, boot the layer, drive it through the facade, and then read
 * back preferences, recorded events or log lines. Seeding has to come before the boot, since
 * launch counting, the sample and the log flags are settled there.
 */
#include "engine/scene/World.h"
#include "publisher/PublisherFixture.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/ABTestingManager.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/MmpManager.h"

namespace {

using FacadeTest = PublisherFixture;

// Runs the same layer as a developer build, in which a forced sample applies and the log
// categories survive the boot.
struct DeveloperFacadeTest : PublisherFixture {
    DeveloperFacadeTest() : PublisherFixture({.developer = true}) {}
};

TEST_F(FacadeTest, ASecondRootDestroysItselfAndTheFirstKeepsItsManagers) {
    Boot();
    const auto first = BVManager::instance;
    const auto data = Facade().dataManager();
    Boot();
    // Checking that `data` is set matters, because two missing managers would also compare equal.
    EXPECT_TRUE(BVManager::instance == first && data && Facade().dataManager() == data);
    EXPECT_EQ(engine::World::FindAll<BVManager>().size(), 1u);
    EXPECT_EQ(app.Logged("[Larchwood] BVManager : Initialize !"), 1);
    EXPECT_EQ(Facade().GetPlayerLaunchCount(), 1);
    EXPECT_EQ(app.Logged("warning"), 0);
}

TEST_F(FacadeTest, OnlyTheTwentiethLaunchIsReportedAndTheFirstTimeStampStays) {
    // From 18, the three launches of this test count 19, 20 and 21. The event must therefore be
    // absent after the first, appear after the second and not be repeated by the third.
    Preferences::SetInt("BV_PLAYER_LAUNCH_COUNT1", 18);
    Boot();
    EXPECT_GT(Preferences::GetInt("TIMESTAMP1"), 1'000'000'000);
    // Replaces the stamp with a value no clock would give, so a later launch that wrote it again
    // would be noticed.
    Preferences::SetInt("TIMESTAMP1", 7);
    const std::string deviceKey = BVConfig::deviceKey();
    EXPECT_THAT(EventNames("attribution"), IsEmpty());

    Relaunch();
    EXPECT_THAT(EventNames("attribution"), ElementsAre("20_game_launch"));
    Relaunch();
    EXPECT_THAT(EventNames("attribution"), ElementsAre("20_game_launch"));
    EXPECT_THAT(EventNames("analytics"), IsEmpty());
    EXPECT_EQ(Preferences::GetInt("TIMESTAMP1"), 7);
    EXPECT_EQ(BVConfig::deviceKey(), deviceKey);
}

TEST_F(FacadeTest, LevelsCountOnceAndSendTheirMilestones) {
    Boot();
    // A finish without a started level must not count: the four rounds below alone bring both
    // counters to 4.
    Facade().OnGameFinished(true, 0);
    for (const bool win : {true, false, true, true}) {
        Facade().OnGameStarted(1);
        // The repeated start stands for a level reported twice before its result. With it the loop
        // makes eight starts, yet the counters end at 4, and the lost round counts like the won
        // ones.
        Facade().OnGameStarted(1);
        Facade().OnGameFinished(win, 0);
    }
    EXPECT_EQ(Preferences::GetInt("BV_PLAYER_GAME_COUNT1"), 4);
    EXPECT_EQ(Preferences::GetInt("LEVEL_PLAYED1"), 4);
    EXPECT_THAT(EventNames("attribution"), ElementsAre("1_level_played", "3_level_reached"));
    EXPECT_THAT(EventNames("analytics"),
                ElementsAre("bv_1_level_played", "bv_level_finished", "bv_level_finished",
                            "bv_level_finished", "bv_3_level_reached", "bv_level_finished"));
}

TEST_F(FacadeTest, WithoutAttributionMilestonesReachOnlyAnalytics) {
    Config().MmpTenjin = false;
    // The first increment makes 10 and sends the milestone; the second makes 11 and must send
    // nothing.
    Preferences::SetInt("INTERSTITIALS_NB1", 9);
    Boot();
    app.App().SetPaused(true);
    app.App().SetPaused(false);
    Facade().dataManager()->IncrementInterstitialsNb();
    Facade().dataManager()->IncrementInterstitialsNb();
    // Reads the unfiltered events, because `EventNames` leaves out those starting with "ad_" and
    // would hide revenue sent by mistake.
    EXPECT_THAT(Events("attribution"), IsEmpty());
    EXPECT_THAT(EventNames("analytics"), ElementsAre("bv_10_interstitials_watched"));
}

TEST_F(FacadeTest, AttributionStartsOnceWhenTheAdsAreReadyAndLosesWhatCameBefore) {
    // Creates the layer without the frames that `Boot` would run, which leaves a moment to send an
    // event before attribution has started. That event is dropped, not queued, so "early" never
    // shows up below.
    BVBootstrapper::ExecuteBVManager();
    MmpManager& mmp = *Facade().mmpManager();
    mmp.SendEvent("early");
    app.Step(10);
    ASSERT_TRUE(mmp.tenjinManager->Owner().IsActive());

    int plays = 0;
    mmp.OnMmpsInit.Add(&Facade(), [&plays] { ++plays; });
    // Attribution is already running here, so this second call must change nothing: the callback
    // runs once in all, and the rewarded ad shown next reports its revenue once.
    mmp.Init();
    EXPECT_EQ(plays, 1);
    mmp.SendEvent("late");
    Facade().adsManager()->ShowRewarded([](bool) {});
    app.RunFor(8);
    std::vector<std::string> revenues;
    for (const Json& event : Events("attribution")) {
        if (event["name"] == "ad_revenue") revenues.push_back(event["parameters"]["ad_format"]);
    }
    EXPECT_THAT(EventNames("attribution"), ElementsAre("late"));
    EXPECT_EQ(std::ranges::count(revenues, "REWARDED"), 1) << "subscribed to the impressions twice";
}

TEST_F(FacadeTest, DeepLinkDataChangeOnlyTheFieldsTheyName) {
    Boot();
    TenjinManager& manager = *Facade().mmpManager()->tenjinManager;
    // The mixed case of "TrUe" still reads as true, while the "1" in the next call does not and so
    // turns `is_first_session` off. That second call leaves out `clicked_tenjin_link`, which keeps
    // its value.
    manager.DeferredDeeplinkCallback({{"clicked_tenjin_link", "TrUe"}, {"is_first_session", "true"}});
    manager.DeferredDeeplinkCallback({{"site_id", "s"}, {"is_first_session", "1"}});
    EXPECT_TRUE(manager.tenjinData.clicked_tenjin_link);
    EXPECT_FALSE(manager.tenjinData.is_first_session);
    EXPECT_EQ(manager.tenjinData.site_id, "s");
    EXPECT_EQ(manager.tenjinData.referrer, std::nullopt);
}

TEST_F(FacadeTest, StoredValuesOfTheWrongShapeReadAsDefaults) {
    Boot();
    BVDataManager& data = *Facade().dataManager();
    // Covers no text, cut-off JSON, null, an array and an object with one value of the wrong type.
    // In the last case the valid entry "a" is given up too, so the result is never partly filled.
    for (const char* text : {"", "{", "null", "[1]", R"({"a": 1, "b": "x"})"}) {
        Preferences::SetString("PINECREST_REVENUE1", text);
        EXPECT_THAT(data.GetPinecrestRevenue(), IsEmpty()) << text;
    }
    Preferences::SetInt("GDPR_ADS1", 2);
    EXPECT_FALSE(data.GetGdprAds());
    data.SetArray<int>("List", {1, 2});
    EXPECT_THAT(data.GetArray<int>("List", "[]"), ElementsAre(1, 2));

    data.DeleteKey("List");
    app.Restart();
    // The manager takes the key "List", while the preferences hold it as "List1", with the suffix
    // seen on the other stored keys. Looking after a restart shows that the deletion itself was
    // saved.
    EXPECT_FALSE(Preferences::HasKey("List1"));
}

TEST_F(FacadeTest, ADrawPicksItsShareOfTheCandidates) {
    Config().ABVersion = 3;
    Config().ABSamples = {"a", " b "};
    Boot();
    // Control and the two samples get a third each: 0.2 falls in the first, 0.5 in the second and
    // 0.9 in the last. A draw of exactly 1 must stay in the last share instead of running past it.
    // The names lose their outer spaces and gain the version as a prefix.
    const std::pair<float, const char*> cases[] = {
        {0, "3-control"}, {0.2f, "3-control"}, {0.5f, "3-a"}, {0.9f, "3-b"}, {1, "3-b"}};
    for (const auto& [draw, sample] : cases) EXPECT_EQ(ABTestingManager::SampleAt(draw), sample) << draw;
    EXPECT_THAT(Preferences::GetString("BV_PLAYER_SAMPLE1"), testing::StartsWith("3-"));
}

TEST_F(FacadeTest, AStoreBuildKeepsTheStoredSampleAndGatesVariantsByIt) {
    Preferences::SetString("BV_PLAYER_SAMPLE1", "1-old");
    Config().ABSamples = {"new"};
    Config().ABForcedSample = "new";
    Config().activeLogs = BVLogCategories::LWResourceLoad;
    Boot();
    // The stored sample decides although "old" is no longer among the candidates, and the spaces
    // around the test name are ignored.
    EXPECT_TRUE(app.Spawn(R"({"components": {"BrevantVersionChecker": {"testName": " old "}}})")->IsActive());
    EXPECT_FALSE(app.Spawn(R"({"components": {"BrevantVersionChecker": {"testName": "new"}}})")->IsActive());
    EXPECT_TRUE(Facade().abTestingManager()->IsPlayerSampleContains("ol"));
    // The sample was stored under version 1, so raising the version stops "1-old" from matching.
    Config().ABVersion = 2;
    EXPECT_FALSE(Facade().abTestingManager()->IsPlayerSampleContains("ol"));
    EXPECT_EQ(app.Logged("[AB Testing]") + app.Logged("Ressource Loader"), 0);
    EXPECT_EQ(Config().activeLogs, BVLogCategories{});
    EXPECT_FALSE(Config().ABDebugLog);
}

TEST_F(DeveloperFacadeTest, ForcesASampleForTheRunAndKeepsItsLogs) {
    Preferences::SetString("BV_PLAYER_SAMPLE1", "1-old");
    Config().ABForcedSample = "new";
    Config().activeLogs = BVLogCategories::LWResourceLoad;
    Boot();
    EXPECT_EQ(app.Logged("[AB Testing] : 1-new"), 1);
    EXPECT_GT(app.Logged("[Larchwood - Ressource Loader] "), 0);
    // The forced sample is used for this run only; the stored one stays for later launches.
    EXPECT_EQ(Preferences::GetString("BV_PLAYER_SAMPLE1"), "1-old");
    EXPECT_EQ(Config().activeLogs, BVLogCategories::LWResourceLoad);
    EXPECT_TRUE(Config().ABDebugLog);
}

}  // namespace
