/*
 * Runs the whole game in process through RunProgram, with command-line options and a small step
 * script, and judges it by its exit code and its log lines. The fixture gathers the log; Play
 * writes the script and passes it to Run, which adds the headless switch and a profile folder.
 * That folder lasts as long as one test, so progress carries over from run to run unless the test
 * deletes it. A second fixture puts a local HTTP server in place of the game's API, so that tests
 * can examine the JSON that the game posts or make the server misbehave.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Ends in a newline so that tests can splice it in front of another step. Played from a fresh
// profile it has to win level 1, since the restart test waits for OnVictory right after it.
constexpr std::string_view ONE_SHOT = "wait 1\ndown 0.5 0.7\nmove 0.5 0.68 0.2\nup\n";

class Program : public testing::Test, public Object {
protected:
    Program() {
        Log::OnLine.Add(this, [this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    // Puts the program name and the fixed options in front of the caller's, so a test passes only
    // what it varies. The lines are cleared first, so expectations after a run see the log of that
    // run alone.
    ExitCode Run(std::vector<std::string> options) {
        lines.clear();
        options.insert(options.begin(), {"pinfall", "--headless", "--profile", folder.Path() / "profile"});
        std::vector<const char*> argv;
        // argv borrows the characters of the strings in options, so it is filled only after the
        // last insertion; a later one could move the strings and leave the pointers dangling.
        for (const std::string& option : options) argv.push_back(option.c_str());
        return RunProgram(static_cast<int>(argv.size()), argv.data());
    }

    // Overwrites the same script.txt on each call, which is why the expected messages begin with
    // that name whatever the case.
    ExitCode Play(std::string_view script, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--script", folder.Write("script.txt", script)});
        return Run(options);
    }

    /// A fresh copy of the shipped data in which one file has this text, or is missing.
    std::string DataWith(const std::string& file, std::optional<std::string_view> text) const {
        // The old copy goes first, because a recursive copy with no overwrite option fails on
        // files that already exist. A second call therefore also discards whatever a test has
        // written into the data since.
        const std::filesystem::path data = folder.Path() / "data";
        std::filesystem::remove_all(data);
        std::filesystem::copy(Assets::ShippedFolder(), data, std::filesystem::copy_options::recursive);
        std::filesystem::remove(data / file);
        if (text) folder.Write(data / file, *text);
        return data;
    }

    TemporaryFolder folder;
    std::vector<std::string> lines;
};

TEST_F(Program, AScriptThatFailsOrMakesNoSenseNamesItsLine) {
    const struct {
        std::string_view script;
        ExitCode code;
        std::string_view message;
    } cases[] = {
        {"# fine\nuntil OnDefeat|OnLevelStart 1 5\nwait 0.5 # too\ndigest", Success, "digest "},
        {"until OnLevelStart 5\nuntil OnLevelStart 5", StepOrCheckFailed,
         "script.txt:2: until OnLevelStart 5: no such line"},
        {"tap Nothing", StepOrCheckFailed, "script.txt:1: tap Nothing: nothing of that name"},
        {"\n\njump", CannotStart, "script.txt:3: jump: unknown step"},
        {"wait soon", CannotStart, "expected a number"},
        {"wait nan", CannotStart, "expected a number"},
        {"down 1 2 3", CannotStart, "too many words"},
        {"ads sometimes", CannotStart, "expected reward, close, fail or nofill"},
        {"network maybe", CannotStart, "expected on or off"},
        {"until OnLevelStart 10\nwait 1\nsettled PlayView", Success, "OnLevelStart 1"},
        {"ads reward\nuntil OnLevelStart 10\nwait 1\ntap BoosterButton\nwait 0.2\nsettled PlayView",
         StepOrCheckFailed, "script.txt:6: settled PlayView: the time scale is 0"},
        {"until OnLevelStart 10\nwait 1\ntap SettingsButton\nsettled PlayView", StepOrCheckFailed,
         "settled PlayView: that is hidden or covered"},
        {"settled", CannotStart, "a word is missing"},
    };
    for (const auto& [script, code, message] : cases) {
        EXPECT_EQ(Play(script), code) << script;
        EXPECT_THAT(lines, Contains(HasSubstr(message)));
    }
    EXPECT_EQ(Run({"--frobnicate"}), CannotStart);
}

TEST_F(Program, DataThatTheGameCannotStartOnIsNamedAndExitsWith2) {
    const struct {
        std::string file;
        std::optional<std::string_view> text;
        std::string_view message;
    } cases[] = {
        {"project.json", "{", "project.json: parse error"},
        {"resources/Settings/DebugSettings.json", {}, "DebugSettings"},
        {"resources/Settings/ScenesSettings.json", {}, "ScenesSettings"},
        {"scenes/Initialization.json", {}, "Initialization"},
        {"templates/Cannon.json", R"({"scale": "big"})", "templates/Cannon.json: scale"},
    };
    for (const auto& [file, text, message] : cases) {
        // A failed start has to end both a script that merely waits and one that waits for a log
        // line. The second must also give CannotStart, not the StepOrCheckFailed of an until whose
        // line never comes.
        for (const char* script : {"wait 2", "until OnLevelStart 60"}) {
            EXPECT_EQ(Play(script, {"--data", DataWith(file, text)}), CannotStart) << file;
            EXPECT_THAT(lines, Contains(HasSubstr(message)));
        }
    }
    EXPECT_EQ(Play("wait 1", {"--scene", "Nowhere"}), CannotStart);
}

TEST_F(Program, TheShippedDataPassesTheCheckAndMistakesDoNot) {
    EXPECT_EQ(Run({"--check-data"}), Success);

    const std::string data = DataWith("resources/Settings/LevelsList.json", R"({"class": "LevelsList"})");
    // Has to follow DataWith, which rebuilds the data folder from scratch. Both mistakes are
    // expected from one run, so the check must go on after the first it finds.
    folder.Write("data/Stray.json", "[1,");
    EXPECT_EQ(Run({"--check-data", "--data", data}), StepOrCheckFailed);
    EXPECT_THAT(lines, Contains(HasSubstr("Stray.json: parse error at line 1")));
    // Russian for "not a single level is given in LevelsList". Without HasSubstr the whole log
    // line has to match.
    EXPECT_THAT(lines, Contains("Не указан ни один уровень в LevelsList"));
}

TEST_F(Program, TheSameSeedAndScriptGiveTheSameGame) {
    for (const int level : {1, 2}) {
        // Plays one shot on the given level and returns the digest line. The profile is deleted
        // each time, as progress stored by the run before would change the starting point. An
        // empty extraStep leaves a blank line in the script, which does no harm.
        const auto digest = [&](const char* seed, std::string_view extraStep = "") {
            std::filesystem::remove_all(folder.Path() / "profile");
            const std::string script =
                fmt::format("pref CurrentLevelIndex {}\nuntil OnLevelStart 5\n{}wait 1\n{}\nwait 6\ndigest",
                            level, ONE_SHOT, extraStep);
            EXPECT_EQ(Play(script, {"--seed", seed}), Success);
            const auto line =
                std::ranges::find_if(lines, [](const auto& text) { return text.starts_with("digest "); });
            // Without a digest line the result is empty. Two empty results are equal, so the
            // EXPECT_NE for seed 8 fails in that case and the equalities below cannot pass on
            // nothing.
            return line == lines.end() ? "" : *line;
        };
        const std::string first = digest("7");
        EXPECT_NE(digest("8"), first);
        EXPECT_EQ(digest("7"), first);
        EXPECT_EQ(digest("7", "shot " + (folder.Path() / "shot.png").string()), first)
            << "drawing changed the game";
    }
}

// The three runs share a profile and depend on their order. The first wins level 1, so the second
// must start on level 2, and the third enters the Game scene directly with that progress in store.
// The first script ends at OnVictory, so the win has to be stored without a tap on any button.
TEST_F(Program, ProgressSurvivesARestartOnEitherRoadIntoTheGame) {
    EXPECT_EQ(Play(fmt::format("until OnLevelStart 1 5\n{}until OnVictory 10", ONE_SHOT)), Success);
    EXPECT_EQ(Play("until OnLevelStart 2 5"), Success);
    EXPECT_EQ(Play("wait 3\ntap RestartButton", {"--scene", "Game"}), Success);
}

class ProgramWithGameApi : public Program {
protected:
    // The server is a member, so it exists before this body asks for its address. The program
    // appends its own path to the variable: with "/v" at the end, requests arrive at
    // /v6/analytics/session.
    ProgramWithGameApi() { setenv("PINFALL_GAME_API_URL", (server.Address() + "/v").c_str(), 1); }
    ~ProgramWithGameApi() override { unsetenv("PINFALL_GAME_API_URL"); }

    LoopbackServer server;
};

/// Puts the name of its type in place of each member that differs from machine to machine or run to run.
void Blur(Json& object, std::initializer_list<const char*> members) {
    // at() throws on a missing member, where operator[] would add a null, so blurring also proves
    // that the member is there. A number becomes "number" and a text "string", so a changed type
    // still shows in the comparison.
    for (const char* member : members) object.at(member) = object.at(member).type_name();
}

TEST_F(ProgramWithGameApi, SendsTheWholeSessionAtBackgroundAndAtQuit) {
    // Status 500 with a body that is not JSON: the run must succeed and send its second session
    // all the same.
    server.Answer("rubbish", 500);
    const char* script = R"(ads reward
until OnLevelStart 1 10
wait 1
tap BoosterButton
until Rewarded earned 3
wait 21
down 0.5 0.5
move 0.5 0.49 0.3
up
until OnVictory 12
tap NextButton
until Interstitial closed 3
until OnLevelStart 2 1
wait 2
background 60
wait 1
)";
    ASSERT_EQ(Play(script, {"--seed", "1"}), Success);

    const std::vector<LoopbackServer::Request> received = server.Received(2);
    ASSERT_EQ(received.size(), 2u);
    std::vector<Json> documents;
    for (const LoopbackServer::Request& request : received) {
        EXPECT_EQ(request.method + " " + request.target + " " + request.contentType,
                  "POST /v6/analytics/session application/json");
        documents.push_back(Json::parse(request.body));
        // dump() without an argument writes no whitespace, so the round trip gives back the body
        // only if that has none either.
        EXPECT_EQ(documents.back().dump(), request.body) << "not compact, or members out of order";
    }
    // The two may arrive in either order; the one sent at the background holds the games.
    if (documents[0]["session"]["games"].empty()) std::swap(documents[0], documents[1]);
    // The references are bound after the swap, so these names fit the documents whichever arrived
    // first.
    Json& background = documents[0];
    Json& quit = documents[1];
    EXPECT_EQ(background["device_key"], quit["device_key"]);
    EXPECT_NE(background["session"]["key"], quit["session"]["key"]);
    // In milliseconds: 1000 for the "wait 1" and 333 for the return itself. The 60 seconds away
    // are not counted.
    EXPECT_NEAR(quit["session"]["playtime"].get<int>(), 1333, 1)
        << "a second after the return, and the return";
    EXPECT_NEAR(background["session"]["games"][1]["playtime"].get<int>(), 2000, 100);
    for (const Json* document : {&background, &quit}) {
        const Json& session = (*document)["session"];
        // Both documents are held against the playtime of the first, converted from milliseconds
        // to seconds. The quit session has only about 1.3 seconds of its own, so these two
        // counters have to carry on across the background while playtime starts again.
        EXPECT_NEAR(session["time_no_ads"].get<int>() + session["time_load"].get<int>(),
                    background["session"]["playtime"].get<int>() / 1000.0, 1.5);
    }

    // Blurring has to come after the checks above, since it overwrites the numbers that they read.
    for (Json* document : {&background, &quit}) {
        Blur(*document, {"device_key", "device_model", "device_os_version", "device_memory_size",
                         "device_processor_count", "device_processor_frequency", "device_processor_type"});
        Json& session = (*document)["session"];
        Blur(session, {"key", "playtime", "time_no_ads"});
        for (Json& game : session["games"]) Blur(game, {"playtime"});
        for (const char* format : {"ads_interstitial", "ads_rewarded", "ads_banner"}) {
            for (Json& ad : session[format]) Blur(ad, {"revenue"});
        }
    }
    // The session's counters and its lists go between the members that both documents share.
    const auto expected = [](std::string_view counters, std::string_view lists) {
        // Doubled braces are literal ones for fmt, and the two single pairs take the counters and
        // the lists. Parsing the text and dumping it again removes the layout used here, and an
        // indent of 1 puts members on separate lines, so a mismatch is easy to find.
        return Json::parse(fmt::format(R"({{
            "device_key": "string", "device_platform": 2, "device_advertising_id": "",
            "device_model": "string", "device_os_version": "string", "device_memory_size": "number",
            "device_processor_count": "number", "device_processor_frequency": "number",
            "device_processor_type": "string",
            "game_key": "pinfall", "game_version": "1.0.0", "game_ab_testing": "", "sdk_version": "1.43.1",
            "session": {{
                "key": "string", "is_first": true, "is_consent_flow_shown": false, "consent_flow_status": 0,
                {},
                "playtime": "number", "time_load": 0, "time_no_ads": "number", "time_ads": 1,
                "fps": 30, "fps_no_ads": 30, "fps_ads": 30, "app_tracking_status": "", "push_notif_status": null,
                "tenjin": {{"is_init": true, "advertising_id": null, "ad_network": "organic",
                           "campaign_id": null, "campaign_name": null, "site_id": null, "referrer": null,
                           "deferred_deeplink_url": null, "clicked_tenjin_link": false,
                           "is_first_session": false}},
                "bundleID": "com.example.pinfall", "mmp": "LOCAL", "mediation": "LOCAL", "installerName": "",
                {}}}}})",
                                       counters, lists))
            .dump(1);
    };
    const auto ad = [](const char* unit, const char* placement) {
        return fmt::format(R"([{{"revenue": "number", "country_code": "ZZ", "network_name": "Test network",
            "ad_unit_id": "test-{}", "network_placement": "test-placement", "placement": "{}",
            "creative_id": "test-creative"}}])",
                           unit, placement);
    };
    const std::string banner = ad("banner", "MY_BANNER_PLACEMENT");
    EXPECT_EQ(background.dump(1),
              expected(R"("nb_start": 1, "nb_win": 1, "nb_lose": 0)",
                       fmt::format(R"("events": {{"banner_show": 1, "rewarded_show": 1, "custom_event_0": 1,
                                                 "interstitial_show": 1}},
                                      "games": [{{"level": 1, "score": 0.0, "status": "WIN", "playtime": "number"}},
                                                {{"level": 2, "score": 0.0, "status": "START",
                                                  "playtime": "number"}}],
                                      "ads_interstitial": {}, "ads_rewarded": {}, "ads_banner": {})",
                                   ad("interstitial", ""), ad("rewarded", ""), banner)));
    // The banner has come back after the time away, which outlasts its refresh.
    EXPECT_EQ(quit.dump(1), expected(R"("nb_start": 0, "nb_win": 0, "nb_lose": 0)",
                                     fmt::format(R"("events": {{"banner_show": 1}}, "games": [],
                                                    "ads_interstitial": [], "ads_rewarded": [], "ads_banner": {})",
                                                 banner)));
}

TEST_F(ProgramWithGameApi, AServerThatHangsOrRefusesNeitherStallsTheGameNorHoldsItsExit) {
    server.SetHanging(true);
    const auto started = std::chrono::steady_clock::now();
    // Going to the background sends one session and quitting sends the other, which makes the two
    // requests expected below.
    EXPECT_EQ(Play("until OnLevelStart 5\nbackground 5\nwait 1"), Success);
    // Left alone, the two sessions would hold the exit until the transfers give up, after 20 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(server.Received(2).size(), 2u);

    // The temporary server is gone at the end of this statement, so its address is left with
    // nobody listening and the connection is refused. setenv copies the text, so the temporary
    // string may go too.
    setenv("PINFALL_GAME_API_URL", (LoopbackServer().Address() + "/v").c_str(), 1);
    EXPECT_EQ(Play("until OnLevelStart 5\nbackground 5\nwait 1"), Success);
}

TEST_F(ProgramWithGameApi, AnImportLeavesDataThatPassTheCheck) {
    // One data folder serves all three runs. The first import gets no usable answer and must fail,
    // the second gets one and writes its files, and the last run checks the folder as the import
    // left it. Calling DataWith again in between would throw the imported files away.
    const std::string data =
        DataWith("resources/BVConfigData.json", R"({"class": "BVConfig", "gameBvId": "g"})");
    EXPECT_EQ(Run({"--data", data, "--import-config"}), StepOrCheckFailed);
    EXPECT_THAT(lines, Contains(HasSubstr("Impossible to import config")));

    server.Answer(
        R"({"data": {"name": "G", "google_services_android": "{\"a\": 1}", "google_services_ios": "<plist/>"}})");
    EXPECT_EQ(Run({"--data", data, "--import-config"}), Success);
    EXPECT_TRUE(std::filesystem::exists(data + "/Larchwood/GoogleService-Info.plist"));
    EXPECT_EQ(Run({"--data", data, "--check-data"}), Success);
}

}  // namespace
