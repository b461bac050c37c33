#include <gmock/gmock.h>

#include "app/Program.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr std::string_view ONE_SHOT = "wait 1\ndown 0.5 0.7\nmove 0.5 0.68 0.2\nup\n";

class Program : public testing::Test, public Object {
protected:
    Program() {
        Log::OnLine.Add(this, [this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    ExitCode Run(std::vector<std::string> options) {
        lines.clear();
        options.insert(options.begin(), {"pinfall", "--headless", "--profile", folder.Path() / "profile"});
        std::vector<const char*> argv;
        for (const std::string& option : options) argv.push_back(option.c_str());
        return RunProgram(static_cast<int>(argv.size()), argv.data());
    }

    ExitCode Play(std::string_view script, std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--script", folder.Write("script.txt", script)});
        return Run(options);
    }

    /// A fresh copy of the shipped data in which one file has this text, or is missing.
    std::string DataWith(const std::string& file, std::optional<std::string_view> text) const {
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
    folder.Write("data/Stray.json", "[1,");
    EXPECT_EQ(Run({"--check-data", "--data", data}), StepOrCheckFailed);
    EXPECT_THAT(lines, Contains(HasSubstr("Stray.json: parse error at line 1")));
    EXPECT_THAT(lines, Contains("Не указан ни один уровень в LevelsList"));
}

TEST_F(Program, TheSameSeedAndScriptGiveTheSameGame) {
    for (const int level : {1, 2}) {
        const auto digest = [&](const char* seed, std::string_view extraStep = "") {
            std::filesystem::remove_all(folder.Path() / "profile");
            const std::string script =
                fmt::format("pref CurrentLevelIndex {}\nuntil OnLevelStart 5\n{}wait 1\n{}\nwait 6\ndigest",
                            level, ONE_SHOT, extraStep);
            EXPECT_EQ(Play(script, {"--seed", seed}), Success);
            const auto line =
                std::ranges::find_if(lines, [](const auto& text) { return text.starts_with("digest "); });
            return line == lines.end() ? "" : *line;
        };
        const std::string first = digest("7");
        EXPECT_NE(digest("8"), first);
        EXPECT_EQ(digest("7"), first);
        EXPECT_EQ(digest("7", "shot " + (folder.Path() / "shot.png").string()), first)
            << "drawing changed the game";
    }
}

TEST_F(Program, ProgressSurvivesARestartOnEitherRoadIntoTheGame) {
    EXPECT_EQ(Play(fmt::format("until OnLevelStart 1 5\n{}until OnVictory 10", ONE_SHOT)), Success);
    EXPECT_EQ(Play("until OnLevelStart 2 5"), Success);
    EXPECT_EQ(Play("wait 3\ntap RestartButton", {"--scene", "Game"}), Success);
}

class ProgramWithGameApi : public Program {
protected:
    ProgramWithGameApi() { setenv("PINFALL_GAME_API_URL", (server.Address() + "/v").c_str(), 1); }
    ~ProgramWithGameApi() override { unsetenv("PINFALL_GAME_API_URL"); }

    LoopbackServer server;
};

TEST_F(ProgramWithGameApi, SendsASessionAtBackgroundAndAtQuit) {
    server.Answer("rubbish", 500);
    EXPECT_EQ(Play("until OnLevelStart 5\nwait 1\nbackground 60\nwait 1"), Success);

    std::vector<std::string> bodies;
    for (const auto& request : server.Received()) bodies.push_back(request.target + " " + request.body);
    const auto session = [](const char* games) {
        return AllOf(testing::StartsWith("/v6/analytics/session {"), HasSubstr(games));
    };
    EXPECT_THAT(bodies, UnorderedElementsAre(session(R"("games":[{"level":1,"score":0.0,"status":"START")"),
                                             session(R"("games":[])")));
}

TEST_F(ProgramWithGameApi, AnImportLeavesDataThatPassTheCheck) {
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
