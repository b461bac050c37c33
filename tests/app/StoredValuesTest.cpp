/*
 * Plays two levels on top of a damaged preferences store and expects the game to carry on. One
 * test plants a bad value in a single key through SQLite directly, going round the Preferences
 * class; the other replaces the whole database file with garbage. Both wipe the profile, prepare
 * the store and call Play, which runs the program in process while the log subscription collects
 * errors and level numbers.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "app/Program.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "support/TemporaryFolder.h"

using namespace engine;

namespace {

/// Two levels, through a win or a rewarded skip.
constexpr std::string_view TWO_LEVELS = R"(ads reward
until OnLevelStart 10
wait 1
down 0.5 0.55
move 0.5 0.585 0.3
up
wait 4
down 0.5 0.55
move 0.5 0.585 0.3
up
wait 4
down 0.5 0.55
move 0.5 0.585 0.3
up
until OnVictory|OnDefeat 30
tap SkipButton|NextButton|NoThanksButton
wait 2
tap NextButton|NoThanksButton|RestartButton
until OnLevelStart 10
)";

class StoredValues : public testing::Test, public Object {
protected:
    StoredValues() {
        Log::OnLine.Add(this, [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
            // "OnLevelStart " is 13 characters long, so "OnLevelStart 2" yields 2. A negative
            // number is parsed as such and is left for the test to reject.
            if (line.starts_with("OnLevelStart "))
                levelNumbers.push_back(std::stoi(std::string(line.substr(13))));
        });
    }

    // Leaves the profile as it finds it, so that a test can prepare the store first; whoever needs
    // a fresh start deletes the folder.
    ExitCode Play() {
        errors.clear();
        levelNumbers.clear();
        const std::string script = folder.Write("script.txt", TWO_LEVELS);
        // Named locals, because argv keeps only pointers into their text and they must live until
        // RunProgram returns.
        const std::string profile = Profile();
        const char* argv[] = {"pinfall",   "--headless",    "--seed",   "1",
                              "--profile", profile.c_str(), "--script", script.c_str()};
        return RunProgram(static_cast<int>(std::size(argv)), argv);
    }

    std::filesystem::path Profile() const { return folder.Path() / "profile"; }
    std::filesystem::path Store() const { return Profile() / "prefs.db"; }

    /// Every key that a game of two levels stores.
    std::vector<std::string> StoredKeys() {
        std::filesystem::remove_all(Profile());
        EXPECT_EQ(Play(), Success);
        std::vector<std::string> keys;
        sqlite3* database = nullptr;
        sqlite3_open(Store().c_str(), &database);
        // The callback is a plain function pointer and cannot capture, so the vector travels
        // through the void pointer. Returning 0 asks for the next row. If the file cannot be read
        // the list stays empty, which the caller's first assertion catches.
        sqlite3_exec(
            database, "SELECT key FROM prefs",
            [](void* found, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(values[0]);
                return 0;
            },
            &keys, nullptr);
        sqlite3_close(database);
        return keys;
    }

    TemporaryFolder folder;
    std::vector<std::string> errors;
    /// As the player is shown them.
    std::vector<int> levelNumbers;
};

/// Whatever a stored value has become, the game starts and goes on to the next level without an error. Each
/// key gets one of the values in turn; PINFALL_STORED_VALUES=all tries every one.
TEST_F(StoredValues, OfTheWrongTypeOrRangeReadAsAWorkingValue) {
    std::vector<std::string> keys = StoredKeys();
    ASSERT_THAT(keys, testing::Contains("CurrentLevelIndex"));
    // Stored only once the list has been played through.
    keys.emplace_back("Round");

    const std::string_view values[] = {"'text'", "-1.5",       "x'00ff'",     "NULL",
                                       "-1",     "2147483647", "-2147483648", "9223372036854775807"};
    const char* wanted = std::getenv("PINFALL_STORED_VALUES");
    const bool all = wanted && std::string_view(wanted) == "all";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string& key = keys[k];
        for (std::size_t v = 0; v < std::size(values); ++v) {
            // The numbers that count the levels show in the level's number, so they get the smallest too.
            const bool counts = key == "Round" || key == "CurrentLevelIndex";
            // Key k gets value k modulo 8, so key 0 gets 'text', key 1 gets -1.5 and key 8 gets
            // 'text' again. The two counting keys get -2147483648 in addition.
            if (!all && v != k % std::size(values) && !(counts && values[v] == "-2147483648")) continue;
            const std::string_view value = values[v];
            std::filesystem::remove_all(Profile());
            {
                // Creates the table and the row, which the UPDATE needs: on a missing key it would
                // change nothing and still report SQLITE_DONE. The block ends the life of the
                // store before the file is opened a second time.
                const Preferences store(Store());
                Preferences::SetInt(key, 0);
            }
            sqlite3* database = nullptr;
            sqlite3_open(Store().c_str(), &database);
            // The value is pasted in as an SQL literal, since its type (text, blob, NULL, real) is
            // the point; the key is bound as usual.
            const std::string update = fmt::format("UPDATE prefs SET value = {} WHERE key = ?", value);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(database, update.c_str(), -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
            sqlite3_finalize(statement);
            sqlite3_close(database);

            EXPECT_EQ(Play(), Success) << key << " = " << value;
            EXPECT_THAT(errors, testing::IsEmpty()) << key << " = " << value;
            EXPECT_THAT(levelNumbers, testing::Each(testing::Gt(0))) << key << " = " << value;
        }
    }
}

TEST_F(StoredValues, AGarbageStoreIsSetAsideByNameAndTheGameGoesOn) {
    for (const std::string_view garbage :
         {std::string_view("\0\1\2garbage", 10), std::string_view("SQLite format 3")}) {
        std::filesystem::remove_all(Profile());
        folder.Write(Store(), std::string(garbage) + std::string(3000, '\xff'));
        EXPECT_EQ(Play(), Success);
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("prefs.db is unreadable")));
        errors.clear();
        EXPECT_EQ(Play(), Success) << "a second start";
        EXPECT_THAT(errors, testing::IsEmpty());
    }
}

}  // namespace
