/*
 * Saves a small type in a JSON and a binary form and loads it again, after a restart, after a
 * failed save and from damaged files. Both forms start from the defaults when there is no file,
 * and a failed save must leave the former file as it was. They differ on bad content: the binary
 * form logs an error and falls back to the defaults, while the JSON form throws.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "framework/FrameworkTest.h"
#include "framework/miscellaneous/BFSerialized.h"
#include "framework/miscellaneous/JSONSerialized.h"

using namespace Kelvane::Miscellaneous;

namespace Saves {

// Gives one set of fields both forms. Each base has its own LoadOrCreate, so callers must name the
// base they mean. The namespace and the type make up the file name, as in "Saves.Player.json".
template <class T>
struct Fields : JSONSerialized<T>, BFSerialized<T> {
    int coins = 10;
    std::vector<std::string> hats;
};

struct Player : Fields<Player> {
    static void Describe(engine::TypeBuilder<Player>& type) {
        type.Field("coins", &Player::coins);
        type.Field("hats", &Player::hats);
    }
};

struct Rival : Fields<Rival> {
    // Leaves out the hats on purpose, so its file is well-formed but lacks a field that Player
    // expects.
    static void Describe(engine::TypeBuilder<Rival>& type) { type.Field("coins", &Rival::coins); }
};

struct SaveTest : FrameworkTest {
    SaveTest() {
        player.coins = 77;
        player.hats = {"корона", "cap"};
    }

    std::string Read(const char* name) {
        std::ifstream file(app.Profile() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void Write(const char* name, const std::string& bytes) { std::ofstream(app.Profile() / name) << bytes; }
    /// The names of the save files and anything else that saving left in the profile.
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(app.Profile())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("Saves.")) names.push_back(name);
        }
        return names;
    }

    Player player;
};

TEST_F(SaveTest, BothFormsStartFromTheDefaultsAndReadBackWhatTheyWrote) {
    EXPECT_EQ(JSONSerialized<Player>::LoadOrCreate().coins, 10);
    EXPECT_EQ(BFSerialized<Player>::LoadOrCreate().coins, 10);
    player.SaveToJSON();
    player.SaveToFile();
    // After the restart the values have to come from the files and not from memory.
    app.Restart();
    for (const Player& loaded :
         {JSONSerialized<Player>::LoadOrCreate(), BFSerialized<Player>::LoadOrCreate()}) {
        EXPECT_EQ(loaded.coins, 77);
        EXPECT_EQ(loaded.hats, player.hats);
    }
    EXPECT_THAT(Read("Saves.Player.json"), testing::HasSubstr("\n    \"coins\": 77"));
    EXPECT_TRUE(app.Lines().empty());
}

TEST_F(SaveTest, ASaveThatRunsOutOfSpaceThrowsAndLeavesTheFormerFile) {
    player.SaveToJSON();
    player.SaveToFile();
    player.coins = 1;
    // Five thousand names of at least three bytes are far more than the limit of 1000 set below.
    player.hats.resize(5000, "cap");

    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // Keeps the hard limit, since an unprivileged process could not raise that again afterwards.
    const rlimit small{1000, former.rlim_max};
    // Going over the limit raises this signal, which ends the process by default. Once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(player.SaveToJSON(), std::system_error);
    EXPECT_THROW(player.SaveToFile(), std::system_error);
    // Reached even if a check above fails, because EXPECT does not leave the test, so later writes
    // are not limited.
    setrlimit(RLIMIT_FSIZE, &former);

    EXPECT_EQ(JSONSerialized<Player>::LoadOrCreate().coins, 77);
    EXPECT_EQ(BFSerialized<Player>::LoadOrCreate().coins, 77);
    // Two names and no more: the broken-off attempts leave no partial files behind.
    EXPECT_THAT(Files(), testing::UnorderedElementsAre("Saves.Player.json", "Saves.Player.gd"));
}

TEST_F(SaveTest, ASaveThatCannotReplaceTheFormerFileThrowsAndLeavesItWhole) {
    // A directory in the file's place makes the final replacement fail, although the new content
    // could be written.
    std::filesystem::create_directory(app.Profile() / "Saves.Player.json");
    EXPECT_THROW(player.SaveToJSON(), std::filesystem::filesystem_error);
    EXPECT_TRUE(std::filesystem::is_directory(app.Profile() / "Saves.Player.json"));
    EXPECT_THAT(Files(), testing::ElementsAre("Saves.Player.json"));
}

TEST_F(SaveTest, ABadBinaryFileGivesTheErrorAndTheDefaults) {
    player.SaveToFile();
    Rival{}.SaveToFile();
    const std::string whole = Read("Saves.Player.gd");
    std::string unknownField = whole;
    // The new name has the same length, so the file stays well-formed and only the field is
    // unknown.
    unknownField.replace(whole.find("hats"), 4, "bats");
    // A reader that calls itself for each level could run out of stack on a million nested lists.
    const std::string nestedLists(1'000'000, '\x91');
    // Five bytes that announce a huge list, for which no memory may be set aside on trust.
    const std::string hugeList = "\xdd\xff\xff\xff\xff";

    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1), Read("Saves.Rival.gd"),
                                     unknownField, nestedLists, hugeList}) {
        Write("Saves.Player.gd", bytes);
        // Clears the log for each case, so that exactly one error is expected every time.
        app.ClearLog();
        // The saved value was 77, so a 10 shows that nothing is kept from a file that was read in
        // part.
        EXPECT_EQ(BFSerialized<Player>::LoadOrCreate().coins, 10);
        EXPECT_THAT(app.Errors(),
                    testing::ElementsAre("An error occurred while reading the Saves.Player file. The file "
                                         "may have been modified. The default values are used."));
    }
}

TEST_F(SaveTest, BadJsonReachesTheCaller) {
    Write("Saves.Player.json", R"({"coins": )");
    EXPECT_THROW(JSONSerialized<Player>::LoadOrCreate(), engine::DataError);
}

}  // namespace Saves
