#include "levelplay/ui/GameScreensTest.h"

namespace {

using BridgesTest = GameScreensTest;
using BrevantCorp::Larchwood::BVManager;

TEST_F(BridgesTest, LevelsAndTheirResultsReachTheSession) {
    Launch();
    Raise(GlobalEventType::Defeat);
    Tap("RetryButton");
    Raise(GlobalEventType::Victory);
    Tap("NextButton");

    std::vector<std::string> games;
    for (const auto& game : BVManager::instance->analyticsManager()->GetSession().games) {
        games.push_back(fmt::format("{} {}", game.level, game.status));
    }
    EXPECT_THAT(games, testing::ElementsAre("1 LOSE", "1 WIN", "2 START"));
}

TEST_F(BridgesTest, OnlyTheFirstSceneOfALaunchAsksForAnInterstitialUnprompted) {
    Launch();
    app.RunFor(20);
    Raise(GlobalEventType::ControlStart);
    Tap("RestartButton");
    EXPECT_EQ(app.Logged("OnLevelStart 1"), 2);
    EXPECT_EQ(app.Logged("Interstitial displayed"), 0);
    Raise(GlobalEventType::InterstitialStart);
    EXPECT_EQ(app.Logged("Interstitial displayed"), 1);
}

}  // namespace
