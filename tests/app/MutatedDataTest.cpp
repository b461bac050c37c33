/*
 * Runs the whole program, inside the test process, on a copy of the shipped data with one file
 * damaged at a time. Mutator returns the damaged text and the member it touched, Run leaves an
 * exit code and the error lines, and ExpectNamed searches those lines for the file or member. Run
 * clears the lines of the run before, so they have to be judged before the next call.
 */
#include <fstream>
#include <iostream>
#include <random>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "support/RunLength.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// One random change to a data file, and the name of the member it touched, if any.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    std::string Mutate(const std::string& text, std::string& member) {
        // Two cases of six damage the raw text, by cutting it short or by inserting 1 to 8 random
        // bytes; the other four keep it valid JSON and change its content.
        switch (Below(6)) {
            case 0:
                return text.substr(0, Below(text.size()));
            case 1: {
                std::string garbled = text;
                for (int n = 1 + Below(8); n > 0; --n) {
                    // The added 1 makes the place after the last character possible too.
                    garbled.insert(garbled.begin() + Below(garbled.size() + 1),
                                   static_cast<char>(Below(256)));
                }
                return garbled;
            }
            default: {
                // Needs text that parses, so it must be given the original file and not one
                // already damaged. The ordered JSON type keeps the members in the file's order.
                Json json = Json::parse(text);
                Change(json, member, Below(4));
                return json.dump();
            }
        }
    }

private:
    std::size_t Below(std::size_t n) {
        // The upper bound is inclusive, hence n - 1, which would wrap around to the greatest value
        // for n = 0.
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    }

    /// Walks down to a random member and drops it, or gives it another type or an unlikely number.
    void Change(Json& json, std::string& member, std::size_t how) {
        Json* node = &json;
        for (;;) {
            // Stops at this node one time in three, even at the root, where the whole document is
            // then replaced and no member is named. A stop here replaces the node even when `how`
            // asks for a removal.
            if (node->empty() || !node->is_structured() || Below(3) == 0) break;
            Json::iterator child = std::next(node->begin(), static_cast<long>(Below(node->size())));
            // Elements of an array have no key, so the name stays that of the nearest member above
            // them.
            if (node->is_object()) member = child.key();
            // A leaf or an empty container is always taken as the target, any other child half the
            // time; otherwise the walk goes one level deeper.
            if (!child->is_structured() || child->empty() || Below(2) == 0) {
                if (how == 0) {
                    node->erase(child);
                    return;
                }
                node = &*child;
                break;
            }
            node = &*child;
        }
        // 2147483648 is one more than a signed 32-bit integer can hold.
        const Json others[] = {"text",
                               -1,
                               0,
                               1e9,
                               -1e9,
                               2147483648.0,
                               Json::array(),
                               Json::object(),
                               nullptr,
                               true,
                               Json::array({1, "a"})};
        *node = others[Below(std::size(others))];
    }

    std::mt19937 random;
};

class MutatedData : public testing::Test, public Object {
protected:
    MutatedData() {
        Log::OnLine.Add(this, [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
        // The rounds overwrite files, so they work on a copy and leave the shipped folder alone.
        std::filesystem::copy(Assets::ShippedFolder(), Data(), std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Data())) {
            if (entry.path().extension() == ".json") files.push_back(entry.path().lexically_relative(Data()));
        }
        // A directory is listed in no fixed order; sorting lets a round pick the same file on
        // every machine.
        std::ranges::sort(files);
    }

    std::filesystem::path Data() const { return folder.Path() / "data"; }

    ExitCode Run(std::vector<std::string> options) {
        errors.clear();
        // Each run starts without a profile, so nothing saved by an earlier round can affect it.
        std::filesystem::remove_all(folder.Path() / "profile");
        options.insert(options.begin(), {"pinfall", "--headless", "--seed", "1", "--profile",
                                         folder.Path() / "profile", "--data", Data()});
        std::vector<const char*> argv;
        // The pointers lead into `options`, which must not change again before RunProgram returns.
        for (const std::string& option : options) argv.push_back(option.c_str());
        return RunProgram(static_cast<int>(argv.size()), argv.data());
    }

    /// Something went wrong: one of the error lines must say where.
    void ExpectNamed(const std::string& file, const std::string& member, const std::string& what) const {
        // Drops only the extension, so a line may name the file with or without it, but the
        // folders below the data folder have to be there.
        const std::string stem = std::filesystem::path(file).replace_extension().string();
        const bool named = std::ranges::any_of(errors, [&](const std::string& line) {
            return line.find(stem) != std::string::npos ||
                   (!member.empty() && line.find(member) != std::string::npos);
        });
        EXPECT_TRUE(named) << what << ": no error line names " << file << " or \"" << member << "\":\n"
                           << testing::PrintToString(errors);
    }

    TemporaryFolder folder;
    std::vector<std::filesystem::path> files;
    std::vector<std::string> errors;
};

/// Each round changes one file at random, checks the data and plays a shot on them, and puts the file back.
/// PINFALL_MUTATIONS sets how many rounds.
TEST_F(MutatedData, NeverCrashOrHangAndEveryFailureNamesTheFileOrMember) {
    const int rounds = RunLength("PINFALL_MUTATIONS", 12);
    const std::string script =
        folder.Write("script.txt", "until OnLevelStart 10\ndown 0.5 0.7\nmove 0.5 0.68 0.2\nup\nwait 4")
            .string();
    Mutator mutator(7);
    int silent = 0;
    for (int round = 0; round < rounds; ++round) {
        // 7919 is a prime, so the rounds jump about the list yet reach every file before one
        // repeats, unless the count is a multiple of it: ten files come in the order 0, 9, 8, 7
        // and so on.
        const std::filesystem::path& file = files[round * 7919 % files.size()];
        const std::string original = Read(Data() / file);
        std::string member;
        const std::string mutated = mutator.Mutate(original, member);
        folder.Write(Data() / file, mutated);
        const std::string what = fmt::format("round {}: {} became {:.300}", round, file.string(), mutated);

        const ExitCode check = Run({"--check-data"});
        if (check != Success) ExpectNamed(file, member, what + " --check-data");
        // Played even when the check has failed, as the game itself must also cope with such data
        // and name the culprit.
        const ExitCode played = Run({"--script", script});
        const bool onlyTheScriptFailed =
            errors.size() == 1 && errors.front().find("script.txt:") != std::string::npos;
        if (check == Success && played == StepOrCheckFailed && onlyTheScriptFailed) {
            // Data that are sound but say too little, such as an empty scene: the game runs, without a level.
            std::cout << what.substr(0, what.find(" became"))
                      << ": the game has no level, and says nothing\n";
            // Counted and printed, not failed: the check passed, and the only error is the
            // script's own.
            ++silent;
        } else if (played != Success || !errors.empty()) {
            ExpectNamed(file, member, what);
        }

        // Without this the damage would pile up, and a later failure could stem from a file other
        // than the one expected.
        folder.Write(Data() / file, original);
    }
    if (silent)
        std::cout << silent << " of " << rounds << " changes left a game without a level, and no error\n";
}

}  // namespace
