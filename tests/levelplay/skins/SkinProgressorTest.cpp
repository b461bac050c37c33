/*
 * Raises victories in the running game and checks the panel that fills towards the next skin. A
 * full bar offers the skin for an ad, and claiming stores its index in the preferences, where a
 * later launch finds it. The number of wins decides which skin is in progress, so tests reach a
 * certain point of the bar by setting the round before the launch; with two levels a round is
 * worth two wins.
 */
#include "../ui/GameScreensTest.h"
#include "engine/flow/Progressor.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

using SkinPanel = GameScreensTest;

TEST_F(SkinPanel, FillsUpOverTheWinsUntilNoSkinIsLeft) {
    struct Win {
        std::string skin;
        float from, to;
    };
    // Skin1 takes three wins of 34, the last cut off at 100, Skin2 four of 25 and Skin3 five of
    // 20. Each skin starts again from 0, and the list is used up after 12 wins.
    const Win wins[] = {{"Skin1", 0, 34},  {"Skin1", 34, 68}, {"Skin1", 68, 100}, {"Skin2", 0, 25},
                        {"Skin2", 25, 50}, {"Skin2", 50, 75}, {"Skin2", 75, 100}, {"Skin3", 0, 20},
                        {"Skin3", 20, 40}, {"Skin3", 40, 60}, {"Skin3", 60, 80},  {"Skin3", 80, 100}};
    Launch();
    for (const Win& win : wins) {
        SCOPED_TRACE(Wins());
        // Invoked directly, because Raise would let 1.5 seconds pass and the bar would have left
        // its starting value.
        Kelvane::Systems::GlobalEvents::GlobalEventsSystem::Instance()->Invoke(GlobalEventType::Victory);
        const Ref<Progressor> bar = Active("SkinPanel")->GetComponent<Progressor>();
        EXPECT_EQ(bar->Value(), win.from);
        app.RunFor(2);
        EXPECT_EQ(bar->Value(), win.to);
        EXPECT_EQ(Active("SkinImage")->GetComponent<Image>()->GetSprite()->Name(), win.skin);
        const bool isOffered = win.to == 100;
        EXPECT_EQ(Finger::Sees("ClaimButton"), isOffered);
        EXPECT_EQ(Finger::Sees("NextButton"), !isOffered);
        // Every offer is declined, so no skin index may be stored by the end.
        Tap(isOffered ? "NoThanksButton" : "NextButton");
    }

    Raise(GlobalEventType::Victory);
    EXPECT_FALSE(Active("SkinPanel"));
    EXPECT_TRUE(Finger::Sees("NextButton"));
    EXPECT_EQ(app.Logged("OnLevelStart 13"), 1);
    EXPECT_FALSE(Preferences::HasKey("SkinIndex"));
}

TEST_F(SkinPanel, AClaimedSkinIsWornAtOnceAndAfterALaunch) {
    // Three rounds make 6 wins. The next victory is the seventh, which completes Skin2, stored as
    // index 1.
    Preferences::SetInt("Round", 3);
    Launch();
    Raise(GlobalEventType::Victory);
    Tap("ClaimButton");
    EXPECT_EQ(Preferences::GetInt("SkinIndex", -1), 1);
    EXPECT_EQ(Counted(2), 1);
    EXPECT_TRUE(Active("Skin2"));
    EXPECT_FALSE(Preferences::HasKey("BonusShots")) << "the reward was for the skin alone";
    ExpectScreen("VictoryView");
    Tap("NextButton");
    ExpectScreen("PlayView");

    app.Restart();
    Launch();
    EXPECT_TRUE(Active("Skin2"));
    EXPECT_FALSE(Active("DefaultSkin"));
}

TEST_F(SkinPanel, ASkinCompletedByASkipTakesAnAdOfItsOwn) {
    Preferences::SetInt("Round", 1);
    Launch();
    Raise(GlobalEventType::Defeat);
    Tap("SkipButton");
    // The ad watched for the skip must not pay for the skin too.
    EXPECT_FALSE(Preferences::HasKey("SkinIndex"));
    Tap("ClaimButton");
    EXPECT_EQ(Preferences::GetInt("SkinIndex", -1), 0);
    EXPECT_EQ(Wins(), 3);
}

TEST_F(SkinPanel, AnEmptyListCountsAsNoSkinLeft) {
    Launch();
    const Ref<GameObject> panel = app.Spawn(R"({"components": {"SkinProgressor": {}}})");
    Raise(GlobalEventType::Victory);
    // The panel has destroyed its own object.
    EXPECT_FALSE(panel);
}

}  // namespace
