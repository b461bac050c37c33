/*
 * Checks what the publisher layer sends over HTTP and how it takes the answers, against a server
 * on the loopback address. Going to the background or quitting sends the analytics session, which
 * the tests read back from the requests the server has received. Answers are prepared on the
 * server first, then awaited, and reach their callbacks only when the app runs a frame. The later
 * fixtures repeat this for a developer build and for the import of the config from the server.
 */
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "publisher/PublisherFixture.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/PublisherSettings.h"
#include "publisher/core/RequestManager.h"
#include "publisher/screens/Ads.h"
#include "publisher/screens/UtilsAds.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;

// Points the production address at the local server. The "/v" completes the paths, which start
// with the API number: "6/a" becomes "/v6/a". The server is a member, so it is already running
// when the constructor's body asks for its address.
struct GameApiTest : PublisherFixture {
    explicit GameApiTest(TestApp::Options options = {}) : PublisherFixture(options) {
        PublisherSettings::Instance().URL_PROD = server.Address() + "/v";
    }

    static void AwaitAnswers() { ASSERT_TRUE(engine::Network::Http().WaitUntilIdle(30s)); }
    Json Session(size_t index) { return Json::parse(server.Received(index + 1).at(index).body)["session"]; }

    // Sends the session by pausing and waits for the exchange to end before resuming. The time
    // away then arrives as one long step, as after a real absence, and must not be counted as
    // play, ad or loading time.
    void Background(double seconds) {
        app.App().SetPaused(true);
        AwaitAnswers();
        app.App().SetPaused(false);
        app.App().Step(seconds + TestApp::FrameTime);
    }

    LoopbackServer server;
};

/// Puts the name of its type in place of a member that differs from run to run.
void Blur(Json& object, std::initializer_list<const char*> members) {
    // `at` throws on a missing member, so blurring cannot hide one that was left out. The type
    // name stays in the text, so a number that became a string still shows.
    for (const char* member : members) object.at(member) = object.at(member).type_name();
}

TEST_F(GameApiTest, TheSessionDocumentHasEveryMemberInOrder) {
    engine::Device::Get().advertisingId = "ad-id";
    Boot();
    Facade().OnGameStarted(7);
    app.RunFor(2);
    Facade().OnGameFinished(true, 1.5f);
    Facade().OnGameStarted(8);
    Facade().OnGameFinished(false, 0);
    Facade().OnGameStarted(8);
    // Only keys from 0 to 15 are taken: 15 comes twice with 2 and adds up to 4, 0 gives 2, while
    // 16 and -1 leave no entry in the events.
    for (const int key : {15, 0, 15, 16, -1}) Facade().analyticsManager()->AddCustomEvent(key, 2);
    app.RunFor(1);
    Background(5);

    const LoopbackServer::Request request = server.Received(1).at(0);
    EXPECT_EQ(request.method + " " + request.target + " " + request.contentType,
              "POST /v6/analytics/session application/json");
    Json document = Json::parse(request.body);
    Json& session = document["session"];
    // Parsing the body and writing it again must give the same text, which holds only for compact
    // JSON without extra spaces.
    EXPECT_EQ(request.body, document.dump());
    EXPECT_EQ(document["device_key"], BVConfig::deviceKey());
    EXPECT_GT(document["device_memory_size"], 0);
    EXPECT_THAT(session["key"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Times are in milliseconds: 2000 for level 7, 1000 for the last game and about 300 from the
    // frames of the boot. The 5 s in the background would stand out at once.
    EXPECT_NEAR(session["playtime"].get<int>(), 3300, 2);
    EXPECT_NEAR(session["games"][0]["playtime"].get<int>(), 2000, 2);
    EXPECT_NEAR(session["games"][2]["playtime"].get<int>(), 1000, 2);
    EXPECT_FLOAT_EQ(session["ads_banner"][0]["revenue"].get<float>(), 0.00004f);

    // Blurring overwrites the values, so the checks of their pattern and range have to come before
    // it.
    Blur(document, {"device_key", "device_model", "device_os_version", "device_memory_size",
                    "device_processor_count", "device_processor_frequency", "device_processor_type"});
    Blur(session, {"key", "playtime"});
    for (Json& game : session["games"]) Blur(game, {"playtime"});
    Blur(session["ads_banner"][0], {"revenue"});
    // Comparing the written text is stricter than comparing the values: as values 0 and 0.0 are
    // equal, but a score has to be sent as 0.0.
    EXPECT_EQ(document.dump(1), Json::parse(R"({
        "device_key": "string", "device_platform": 2, "device_advertising_id": "ad-id",
        "device_model": "string", "device_os_version": "string", "device_memory_size": "number",
        "device_processor_count": "number", "device_processor_frequency": "number",
        "device_processor_type": "string",
        "game_key": "pinfall", "game_version": "1.0.0", "game_ab_testing": "", "sdk_version": "1.43.1",
        "session": {
            "key": "string", "is_first": true, "is_consent_flow_shown": false, "consent_flow_status": 0,
            "nb_start": 1, "nb_win": 1, "nb_lose": 1, "playtime": "number",
            "time_load": 0, "time_no_ads": 3, "time_ads": 0, "fps": 30, "fps_no_ads": 30, "fps_ads": 0,
            "app_tracking_status": "", "push_notif_status": null,
            "tenjin": {"is_init": true, "advertising_id": null, "ad_network": "organic", "campaign_id": null,
                       "campaign_name": null, "site_id": null, "referrer": null,
                       "deferred_deeplink_url": null, "clicked_tenjin_link": false, "is_first_session": false},
            "bundleID": "com.example.pinfall", "mmp": "LOCAL", "mediation": "LOCAL", "installerName": "",
            "events": {"banner_show": 1, "custom_event_15": 4, "custom_event_0": 2},
            "games": [{"level": 7, "score": 1.5, "status": "WIN", "playtime": "number"},
                      {"level": 8, "score": 0.0, "status": "LOSE", "playtime": "number"},
                      {"level": 8, "score": 0.0, "status": "START", "playtime": "number"}],
            "ads_interstitial": [], "ads_rewarded": [],
            "ads_banner": [{"revenue": "number", "country_code": "ZZ", "network_name": "Test network",
                            "ad_unit_id": "test-banner", "network_placement": "test-placement",
                            "placement": "MY_BANNER_PLACEMENT", "creative_id": "test-creative"}]}})")
                                    .dump(1));

    // The open game of level 8 has gone out with the first session, so this win finds no started
    // game. The next session must keep an empty list and a win count of 0.
    Facade().OnGameFinished(true, 0);
    app.Restart();
    ASSERT_EQ(server.Received().size(), 2u) << "the quit's session must have left before the run ended";
    EXPECT_NE(Session(1)["key"], Session(0)["key"]);
    EXPECT_EQ(Session(1)["games"], Json::array());
    EXPECT_EQ(Session(1)["nb_win"], 0);
}

TEST_F(GameApiTest, TimeAwayCountsNowhere) {
    BVBootstrapper::ExecuteBVManager();
    app.Step(2);
    Background(100);  // while loading
    app.RunFor(3.2);
    Facade().adsManager()->ShowRewarded([](bool) {});
    app.RunFor(2);
    Background(100);  // during an ad
    Background(100);

    // There were three pauses, and index 2 reads the request of the last one, when the earlier
    // absences would already show. The 3.2 s without an ad and the 2 s with one are sent as whole
    // seconds, 3 and 2. The rates stay at 30 only if the long steps are left out as well.
    const Json session = Session(2);
    EXPECT_EQ(session["time_load"], 0);
    EXPECT_EQ(session["time_no_ads"], 3);
    EXPECT_EQ(session["time_ads"], 2);
    for (const char* rate : {"fps", "fps_ads", "fps_no_ads"}) EXPECT_EQ(session[rate], 30) << rate;
}

TEST_F(GameApiTest, AGameStartedBeforeTheFirstFrameIsKept) {
    BVBootstrapper::ExecuteBVManager();
    // No frame has run yet, so the managers must accept a game before their first update and must
    // not clear it when that comes.
    Facade().OnGameStarted(4);
    app.Step(2);
    Background(1);
    EXPECT_EQ(Session(0)["games"][0]["level"], 4);
}

TEST_F(GameApiTest, FramesAndTheExitGoOnWhileTheServerHangs) {
    server.SetHanging(true);
    Boot();
    bool answered = false;
    Facade().requestManager()->SendGet(server.Address(), [&](const auto&) { answered = true; });
    server.Received(1);
    app.RunFor(1);
    const auto quitting = std::chrono::steady_clock::now();
    app.Restart();
    // Left alone, the requests would hold the exit until they give up, after 20 s.
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, 10s);
    // The request is dropped at the exit without calling back; the callback writes to a local
    // variable of this test.
    EXPECT_FALSE(answered);
    // The second request is the session sent by the quit. It has to go out although the first one
    // is still without an answer.
    EXPECT_EQ(server.Received(2).size(), 2u);
}

TEST_F(GameApiTest, AnswersComeOnePerFrameInOrderAndOnlyOnceEvenIfTheyThrow) {
    Boot();
    server.Answer("text");
    std::vector<std::string> answers;
    RequestManager& requests = *Facade().requestManager();
    // The throwing callback shows that an answer is used up before its callback runs: otherwise
    // the next frame would deliver "text" again.
    requests.SendPost(server.Address(), "{}", [&](const auto& answer) {
        answers.push_back(answer.value());
        throw std::runtime_error("from the callback");
    });
    // This address has no scheme or host, so the request fails and its callback gets an empty
    // answer instead of none at all.
    requests.SendGet("6/without/a/base",
                     [&](const auto& answer) { answers.push_back(answer.value_or("nothing")); });
    // Both answers must be ready before the first frame. Otherwise finding only one after it could
    // mean that the second was late, not that a frame delivers just one.
    AwaitAnswers();

    app.Step();
    EXPECT_THAT(answers, ElementsAre("text"));
    app.Step(3);
    EXPECT_THAT(answers, ElementsAre("text", "nothing"));
    EXPECT_EQ(app.Errors().size(), 1u);
    // The exception was logged as an error, and the fixture's destructor fails the test for each
    // error still in the log.
    app.ClearLog();
}

TEST_F(GameApiTest, TheRequestLogLeavesOutTheBaseAddress) {
    Boot();
    // Set after the boot, because booting a build that is not for developers clears the log
    // categories.
    Config().activeLogs = BVLogCategories::LWRequests;
    server.Answer("", 503);
    RequestManager& requests = *Facade().requestManager();
    // A post may come without a callback, even when it fails as here with 503.
    requests.SendPost(requests.GetUrlEmpty("a"), "{}", nullptr);
    requests.SendGet(requests.GetUrlEmpty("b"), [](const auto&) {});
    AwaitAnswers();
    app.Step();
    for (const std::string line : {"[POST] 6/a = {}", "[GET] 6/b", "[GET][ERROR] 6/b HTTP 503"}) {
        EXPECT_EQ(app.Logged("[Larchwood - Request]" + line), 1) << line;
    }
    EXPECT_EQ(app.Logged(server.Address()), 0);
}

TEST_F(GameApiTest, TheQueryCarriesEveryIdentifierEncoded) {
    Config().gameBvId = "my game&x=1";
    engine::Device::Get().advertisingId = "a/b";
    Boot();
    // The game key and the advertising id are encoded, so their "&", "=" and "/" cannot split the
    // query. The second argument is added as it stands: whoever builds it must encode the values
    // in it.
    EXPECT_EQ(
        Facade().requestManager()->GetUrl("ads/x", "&more=1"),
        server.Address() +
            "/v6/ads/x?&game_key=my%20game%26x%3D1&game_version=1.0.0&game_ab_testing=&device_platform=2"
            "&device_key=" +
            BVConfig::deviceKey() + "&device_advertising_id=a%2Fb&more=1");
}

TEST_F(GameApiTest, AHouseAdCannotChangeTheQueryThatReportsIt) {
    Boot();
    Ads& box = *BaseManager::CROSSPROMO;
    const auto request = [&](const char* answer, int status) {
        server.Answer(answer, status);
        // Puts an ad in the box before the request, so a failed one has to clear it. Starting from
        // an empty box, an answer that was merely ignored would pass too.
        box.SetAd(AdJson());
        box.utilsAds->RequestAd([&](const std::optional<AdJson>& ad) { box.SetAd(ad); });
        AwaitAnswers();
        app.Step();
        return box.ad();
    };
    EXPECT_FALSE(request(R"({"data": {}})", 503));
    // In turn: no JSON, an array instead of an object, no data, and text where a number belongs.
    // Each must leave the box without an ad.
    for (const char* rubbish : {"<html>", "[]", R"({"data": null})", R"({"data": {"game_id": "x"}})"}) {
        EXPECT_FALSE(request(rubbish, 200)) << rubbish;
    }
    // A null link and an unknown member are accepted. The game key holds "&" and "=", which must
    // reach the report as "a%26b%3Dc" and not as a parameter of its own.
    ASSERT_TRUE(request(R"({"data": {"game_key": "a&b=c", "game_id": 1, "device_id": 2, "video_id": 3,
                                     "link": null, "extra": 0}})",
                        200));
    box.Play();
    AwaitAnswers();
    EXPECT_EQ(
        server.Received().back().target,
        "/v6/ads/"
        "display?&game_key=pinfall&game_version=1.0.0&game_ab_testing=&device_platform=2&device_key=" +
            BVConfig::deviceKey() +
            "&device_advertising_id=&ads_game_key=a%26b%3Dc&ads_game_id=1&ads_device_id=2&ads_video_id=3");
}

struct DeveloperGameApiTest : GameApiTest {
    DeveloperGameApiTest() : GameApiTest({.developer = true}) {}
    // The flag is static and outlives the app, so it is reset here to keep the debug output out of
    // the tests that follow.
    ~DeveloperGameApiTest() override { AnalyticsManager::SHOW_DEBUG = false; }
};

TEST_F(DeveloperGameApiTest, NoKeyOrAddressOfTheSettingsIsLoggedWithEveryLogOn) {
    const std::vector<std::string> secrets = {"sdk-key-value", "api-key-value",
                                              "https://example.com/privacy-page", server.Address()};
    PublisherSettings& settings = PublisherSettings::Instance();
    settings.SDK_KEY = secrets[0];
    settings.API_KEY = secrets[1];
    settings.DATA_PRIVACY_URL = secrets[2];
    Config().activeLogs = static_cast<BVLogCategories>(7);
    AnalyticsManager::SHOW_DEBUG = true;
    // Failing answers make the request manager write its error lines too, which also name the
    // request.
    server.Answer("", 503);
    Boot();
    Facade().OnGameStarted(1);
    Facade().requestManager()->SendGet(Facade().requestManager()->GetUrl("a", ""), [](const auto&) {});
    Background(1);
    app.Step();
    app.Restart();

    // These three lines must be in the log first; if nothing had been logged, finding no secret
    // would prove nothing.
    ASSERT_GT(app.Logged("[Larchwood - Request][POST] 6/analytics/session = {"), 0);
    ASSERT_GT(app.Logged("[Larchwood - Request][GET][ERROR] 6/a?&game_key="), 0);
    ASSERT_GT(app.Logged("DebugSession {"), 0);
    for (const std::string& secret : secrets) EXPECT_EQ(app.Logged(secret), 0) << secret;
}

struct ConfigImportTest : GameApiTest {
    static constexpr const char* ORIGINAL =
        R"({"class": "BVConfig", "gameBvId": "../my game", "ABVersion": 4})";

    // Writes the asset before a test first asks for the config, so that the config is read from
    // this text.
    ConfigImportTest() { app.WriteData("resources/BVConfigData", ORIGINAL); }

    std::filesystem::path Data() const { return app.Profile().parent_path() / "data"; }
    std::string Read(const char* file) const {
        std::ifstream stream(Data() / file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

TEST_F(ConfigImportTest, WritesTheAnswerIntoTheAssetAndItsFiles) {
    server.Answer(R"({"data": {"name": "Game", "ios_key": "42", "facebook_app_id": null, "aps_ios": null,
        "applovin": {"adunits": {"android": {"rewarded": "r"}}}, "mmps": {"tenjin": {"active": true}},
        "aps_android": {"app_id": "z"}, "google_services_android": "{\"a\": 1}", "google_services_ios": ""}})");
    ASSERT_TRUE(Config().EditorImportConfig());
    // The slash in the game id is encoded, so "../my game" stays one part of the path and cannot
    // climb out of it.
    EXPECT_EQ(server.Received(1).at(0).target, "/v6/games/setting/..%2Fmy%20game/com.example.pinfall");
    EXPECT_EQ(Config().Name, "Game");
    // The provider's text is written with a line break added, while the empty text for the other
    // platform creates no file.
    EXPECT_EQ(Read("Larchwood/google-services.json"), "{\"a\": 1}\n");
    EXPECT_FALSE(std::filesystem::exists(Data() / "Larchwood/GoogleService-Info.plist"));
    EXPECT_NO_THROW(engine::Assets::Get().LoadAny("Larchwood/google-services"));

    // After the restart the config comes from the written asset, not from memory. The version 4,
    // which the answer does not mention, must have been kept, and "42rz" joins three imported
    // values in one check.
    app.Restart();
    EXPECT_EQ(Config().ABVersion, 4u);
    EXPECT_EQ(Config().appleId + Config().AndroidRewarded + Config().AmazonAndroidAppID, "42rz");
    EXPECT_TRUE(Config().MmpTenjin);
}

TEST_F(ConfigImportTest, AFailureChangesNothing) {
    // A file where the providers' folder belongs makes the last case fail halfway through its writing.
    std::ofstream(Data() / "Larchwood") << "in the way";
    // In turn: a good answer with a failing status, no JSON, an empty name, a list where text
    // belongs, and a good answer whose files cannot be written. Because of the last one, the asset
    // may not change until the provider files are in place, or must be put back.
    const std::pair<const char*, int> answers[] = {
        {R"({"data": {"name": "Game"}})", 404},
        {"rubbish", 200},
        {R"({"data": {"name": ""}})", 200},
        {R"({"data": {"name": "Game", "ios_key": []}})", 200},
        {R"({"data": {"name": "Game", "google_services_ios": "text"}})", 200},
    };
    for (const auto& [answer, status] : answers) {
        server.Answer(answer, status);
        EXPECT_FALSE(Config().EditorImportConfig()) << answer;
        EXPECT_EQ(app.Logged("error: Impossible to import config. Check your Game Bv Id or your connection."),
                  1);
        EXPECT_EQ(app.Logged(server.Address()), 0);
        EXPECT_EQ(Read("resources/BVConfigData.json"), ORIGINAL);
        EXPECT_EQ(Config().Name, "");
        // Clearing lets the count of one error hold for the next case, and leaves none for the
        // fixture's destructor to find.
        app.ClearLog();
    }
}

}  // namespace
