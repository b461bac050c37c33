/*
 * Checks how wins, skips and the developer tools move the stored level index and round, and what a
 * bad index or list leads to. WriteList must come first, as it writes the levels, the list and a
 * scene with a LevelLoader. Reload then loads that scene and names the level it brought, and Raise
 * sends the result that decides what the next Reload finds.
 */
#include "engine/scene/Scenes.h"
#include "levelplay/LevelPlayTest.h"
#include "levelplay/levels/LevelLoader.h"
#include "levelplay/levels/LevelsList.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Levels : public LevelPlayTest {
protected:
    void WriteList(std::string_view levels = R"("A", "B", "C")") {
        // Each level is a single object tagged Man, so that object's name tells which level was
        // loaded.
        for (const char* level : {"A", "B", "C"}) app.WriteData(level, R"({"tag": "Man"})");
        app.WriteData("resources/Settings/LevelsList",
                      fmt::format(R"({{"class": "LevelsList", "levels": [{}]}})", levels));
        app.WriteData("scenes/Game", R"({"children": [{"components": {"LevelLoader": {}}}]})");
    }

    /// Answers the name of the level that the scene then holds.
    std::string Reload() {
        Scenes::Load("Game");
        app.Step(2);
        const auto levels = World::FindWithTag("Man");
        return levels.empty() ? "" : levels.front()->Name();
    }

    static void Raise(GlobalEventType type) { GlobalEventsSystem::Instance()->Invoke(type); }
};

TEST_F(Levels, WinsAndSkipsAdvanceThroughTheListInRounds) {
    WriteList();
    std::vector<int> seenByListeners;
    LevelLoader::onVictory->Add(
        [&] { seenByListeners.push_back(LevelsList::Required().CurrentLevelIndexWithRounds()); });

    std::string played;
    using enum GlobalEventType;
    for (const GlobalEventType result : {Victory, Defeat, SkipLevel, Victory, Victory}) {
        played += Reload();
        Raise(result);
    }
    EXPECT_EQ(played, "ABBCA");
    // Listeners run before the index moves on, and a skip reaches them like a win while a defeat
    // does not. The last win is on level 0 of round 1, so it reads 1 * 3 + 0 = 3.
    EXPECT_THAT(seenByListeners, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Preferences::GetInt("Round"), 1);
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndex"), 1);
}

TEST_F(Levels, AStoredIndexOutsideTheListIsRepairedWithoutANewRound) {
    WriteList();
    for (const int stored : {3, -1, INT32_MAX, INT32_MIN}) {
        Preferences::SetInt("CurrentLevelIndex", stored);
        EXPECT_EQ(Reload(), "A");
        EXPECT_EQ(Preferences::GetInt("CurrentLevelIndex"), 0);
    }
    // The repair from 3, just past the end of the list, must not pass for a completed round.
    EXPECT_FALSE(Preferences::HasKey("Round"));
}

TEST_F(Levels, AnEmptyListGivesOneErrorAndNoRound) {
    WriteList("");
    // Nothing repairs the stored index without a list, so a win must count on from the top of the range.
    Preferences::SetInt("CurrentLevelIndex", INT32_MAX);
    EXPECT_EQ(Reload(), "");
    Raise(GlobalEventType::Victory);
    // Exactly one error in all, so the win adds none to that of the load.
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("Не указан ни один уровень в LevelsList")));
    EXPECT_FALSE(Preferences::HasKey("Round"));
}

TEST_F(Levels, AFailedLoadStartsNothingButCanStillBeSkipped) {
    WriteList(R"("Missing", "B")");
    int starts = 0;
    GlobalEventsSystem::Instance()->Subscribe(GlobalEventType::LevelStart, [&] { ++starts; });
    EXPECT_EQ(Reload(), "");
    EXPECT_THAT(app.Errors(), testing::Contains("AssetReference Missing failed to load"));

    Raise(GlobalEventType::SkipLevel);
    EXPECT_EQ(Reload(), "B");
    // Missing raised no LevelStart, so the one counted belongs to B.
    EXPECT_EQ(starts, 1);
}

TEST_F(Levels, TheDeveloperToolsMoveThroughTheListAndStartTheSceneAgain) {
    WriteList();
    Reload();
    LevelsList& list = LevelsList::Required();
    const auto played = [&] {
        // No Scenes::Load here, since the list's own methods start the scene again.
        app.Step(2);
        const auto levels = World::FindWithTag("Man");
        return levels.empty() ? "" : levels.front()->Name();
    };

    list.PreviousLevel();
    EXPECT_EQ(played(), "A");
    EXPECT_FALSE(Preferences::HasKey("Round"));
    for (const char* next : {"B", "C", "A"}) {
        list.NextLevel();
        EXPECT_EQ(played(), next);
    }
    EXPECT_EQ(Preferences::GetInt("Round"), 1);

    list.NextLevel();
    EXPECT_EQ(played(), "B");
    // An unrelated setting shows that a reset clears more than the level progress.
    Preferences::SetInt("SoundOn", 0);
    list.ResetProgress();
    EXPECT_EQ(played(), "A");
    EXPECT_FALSE(Preferences::HasKey("Round"));
    EXPECT_FALSE(Preferences::HasKey("SoundOn"));
}

TEST_F(Levels, TheListsCheckReportsGapsAndRepeatsOnceEach) {
    WriteList(R"("A", null, "A", "", "A")");
    // True means that faults were found. Null and the empty key are two gaps, and the second and
    // third A two repeats, but each kind gives one message.
    EXPECT_TRUE(LevelsList::Required().CheckAsserts());
    EXPECT_THAT(app.Errors(),
                ElementsAre("Не указан один из уровней в LevelsList", "Повторяющиеся уровни в LevelsList"));
}

}  // namespace
