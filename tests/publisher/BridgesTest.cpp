/*
 * Plays levels through the game's screens and checks what the publisher layer makes of them. The
 * tests launch the game, raise global events or tap buttons, and then read the analytics session,
 * the app's log or a counter fed by an event. Requests raised in a frame are handled in a later
 * one, so the frames run between an event and its check matter.
 */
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
    // Two starts of level 1 prove that the restart took place; without them the zero displays
    // below would say nothing about a second scene.
    EXPECT_EQ(app.Logged("OnLevelStart 1"), 2);
    EXPECT_EQ(app.Logged("Interstitial displayed"), 0);
    Raise(GlobalEventType::InterstitialStart);
    EXPECT_EQ(app.Logged("Interstitial displayed"), 1);
}

TEST_F(BridgesTest, EachRequestIsAnsweredOnceWhenTwoComeInOneFrame) {
    Launch(AdOutcome::Close);
    app.RunFor(20);
    int ends = 0;
    const auto events = Kelvane::Systems::GlobalEvents::GlobalEventsSystem::Instance();
    events->Subscribe(GlobalEventType::InterstitialEnd, [&] { ++ends; });
    events->Invoke(GlobalEventType::InterstitialStart);
    events->Invoke(GlobalEventType::InterstitialStart);
    EXPECT_EQ(ends, 0) << "the requests go out in the next frame";
    app.Step(2);
    EXPECT_EQ(ends, 1) << "the second is refused while the first is shown";
    app.RunFor(1.5);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(app.Logged("Interstitial displayed"), 1);
    ExpectScreen("PlayView");
}

}  // namespace
