/*
 * Walks through the screens of the whole game: hint, boosters, defeat, skip, victory, sound and
 * the ads between them. Tests raise results as global events and tap buttons by name, then check
 * the screen, the wins and the logged level starts. The waiting Tap and Raise let an ad run to its
 * end, while finger.Tap returns at once and leaves it running. Parameterized suites repeat the
 * main paths for different ad outcomes.
 */
#include "GameScreensTest.h"

#include "engine/net/Network.h"
#include "engine/ui/Text.h"
#include "levelplay/player/Canon.h"

using namespace engine;

namespace {

int ShotsLeft() {
    return World::Find<Canon>()->shots;
}

TEST_F(GameScreensTest, TheHintGoesAtTheFirstTouchAndARestartReplaysTheLevel) {
    Launch();
    EXPECT_TRUE(Active("HintView"));
    EXPECT_FALSE(EventSystem::Raycast(*EventSystem::FindTapPoint("Hand"))) << "the hint must not stop a drag";
    // Equal end points make this a plain touch, which is enough to dismiss the hint.
    finger.Drag({270, 400}, {270, 400});
    app.RunFor(1);
    EXPECT_FALSE(Active("HintView"));

    Tap("RestartButton");
    Tap("RestartButton");
    // One start from the launch and one from each restart.
    EXPECT_EQ(app.Logged("OnLevelStart 1"), 3);
    ExpectScreen("PlayView");
    EXPECT_TRUE(Active("HintView")) << "the tap that restarted is not the first touch of the new level";
}

TEST_F(GameScreensTest, ABoosterIsTakenOnceAndKept) {
    Launch();
    const int shots = ShotsLeft();
    Tap("BoosterButton");
    EXPECT_EQ(ShotsLeft(), shots + 1);
    EXPECT_EQ(Counted(0), 1);
    EXPECT_FALSE(Active("BoosterButton"));
    EXPECT_FALSE(Active("NoRewardNotice"));
    ExpectScreen("PlayView");

    // The bonus shot must come from the stored preferences, since a restarted app has nothing else
    // to remember it by.
    app.Restart();
    Launch();
    EXPECT_EQ(ShotsLeft(), shots + 1);
    EXPECT_FALSE(Active("BoosterButton"));
}

TEST_F(GameScreensTest, ASkipAdvancesOnceEvenWhenTheLastPinFallsAfterwards) {
    Launch();
    Raise(GlobalEventType::Defeat);
    Tap("SkipButton");
    ExpectScreen("VictoryView");
    EXPECT_FALSE(Preferences::HasKey("BonusShots")) << "the reward was for the skip alone";
    // This victory comes when the skip has already advanced the level, so it must not count as a
    // second win.
    Raise(GlobalEventType::Victory);
    Tap("NextButton");
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(app.Logged("OnLevelStart 2"), 1);
    ExpectScreen("PlayView");
}

TEST_F(GameScreensTest, AVictoryThatOvertakesASkipAdvancesOnce) {
    Launch();
    Raise(GlobalEventType::Defeat);
    // Does not wait, so the victory arrives while the rewarded ad is still running. Raise then
    // gives the ad the time to finish.
    finger.Tap("SkipButton");
    Raise(GlobalEventType::Victory);
    // Without an earned reward the two results would never have met and the rest would prove
    // nothing.
    ASSERT_EQ(app.Logged("Rewarded earned"), 1);
    ExpectScreen("VictoryView");
    EXPECT_EQ(Wins(), 1);
}

TEST_F(GameScreensTest, TheSoundChoiceOutlastsAdsAndLaunches) {
    Launch();
    finger.Tap("BoosterButton");
    // A few frames bring the ad up but do not finish it.
    app.Step(5);
    EXPECT_EQ(Audio::ListenerVolume(), 0) << "during the ad";
    app.RunFor(1);

    Tap("SoundToggle");
    EXPECT_EQ(Preferences::GetInt("SoundOn", 1), 0);
    Raise(GlobalEventType::RewardedStart);
    EXPECT_EQ(Audio::ListenerVolume(), 0);

    app.Restart();
    Launch(AdOutcome::Close);
    Raise(GlobalEventType::RewardedStart);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    EXPECT_TRUE(Active("SoundIsOff"));
    // ExpectScreen demands a listener volume of 1, so this also proves that the toggle brings the
    // sound back.
    Tap("SoundToggle");
    ExpectScreen("PlayView");
}

TEST_F(GameScreensTest, GoingOfflineOnlyShowsABadge) {
    Launch(AdOutcome::NoFill);
    // Covers a loss of the network, its return and a second loss.
    for (const bool online : {false, true, false}) {
        Network::SetReachable(online);
        app.Step();
        EXPECT_EQ(!Active("OfflineBadge"), online);
    }
    Raise(GlobalEventType::Victory);
    Tap("NextButton");
    EXPECT_EQ(app.Logged("OnLevelStart 2"), 1);
}

TEST_F(GameScreensTest, EveryLabelIsTranslated) {
    Preferences::SetString("LANGUAGE1", "RU");
    Launch();
    // Looks at single bytes. The bytes of a Cyrillic letter in UTF-8 lie outside ASCII and never
    // match, and digits and punctuation pass as well.
    const auto isLatin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const Ref<GameObject> screens = Active("GameScreens");
    // Hidden screens are switched on too, so that their labels are among those checked.
    screens->Visit(Search::All, [](GameObject& object) { object.SetActive(true); });
    for (const Ref<Text>& label : screens->GetComponentsInChildren<Text>()) {
        EXPECT_TRUE(std::ranges::none_of(label->GetText(), isLatin)) << label->GetText();
    }
}

class AnyAdOutcome : public GameScreensTest, public testing::WithParamInterface<AdOutcome> {};

TEST_P(AnyAdOutcome, ResultsLeadOnPastTheInterstitial) {
    Launch(GetParam());
    // Lets the interval between interstitials run out, so that the result can bring one. The same
    // wait comes before the second result.
    app.RunFor(20);
    Raise(GlobalEventType::Defeat);
    ExpectScreen("DefeatView");
    Tap("RetryButton");
    EXPECT_EQ(app.Logged("OnLevelStart 1"), 2);
    ExpectScreen("PlayView");

    app.RunFor(20);
    Raise(GlobalEventType::Victory);
    Tap("NextButton");
    EXPECT_EQ(app.Logged("OnLevelStart 2"), 1);
    ExpectScreen("PlayView");
    const bool displays = GetParam() == AdOutcome::Reward || GetParam() == AdOutcome::Close;
    // One interstitial for each of the two results if the outcome displays ads, none if the ad
    // fails or is missing.
    EXPECT_EQ(app.Logged("Interstitial displayed"), displays ? 2 : 0);
}

// A class of its own, because a suite is instantiated by its fixture and this one must leave out
// the Reward outcome.
class NoReward : public AnyAdOutcome {};

TEST_P(NoReward, GrantsNothingAndLeavesEachScreenAsItWas) {
    // One round makes 2 wins, so the victory below is the third and completes a skin, which brings
    // up the claim button.
    Preferences::SetInt("Round", 1);
    Launch(GetParam());
    const auto decline = [&](std::string_view button, std::string_view view) {
        Tap(button);
        ExpectScreen(view);
        EXPECT_TRUE(Finger::Sees(button));
        EXPECT_TRUE(Active("NoRewardNotice"));
    };
    decline("BoosterButton", "PlayView");
    Raise(GlobalEventType::Defeat);
    decline("SkipButton", "DefeatView");
    // A second refusal shows that the button still works after the first.
    decline("SkipButton", "DefeatView");
    EXPECT_EQ(Wins(), 2);
    Raise(GlobalEventType::Victory);
    decline("ClaimButton", "VictoryView");
    Tap("NoThanksButton");

    ExpectScreen("PlayView");
    EXPECT_EQ(Wins(), 3);
    EXPECT_FALSE(Preferences::HasKey("BonusShots"));
    EXPECT_FALSE(Preferences::HasKey("SkinIndex"));
}

using enum AdOutcome;
INSTANTIATE_TEST_SUITE_P(Ads, AnyAdOutcome, testing::Values(Reward, Close, Fail, NoFill));
INSTANTIATE_TEST_SUITE_P(Ads, NoReward, testing::Values(Close, Fail, NoFill));

}  // namespace
