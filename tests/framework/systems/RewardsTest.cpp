/*
 * Tests the granting of rewards: amounts given by code or by data, the completion callback, and
 * the animated icon. The settings map `Coins` to XP, so `Earned` reads the result from the stored
 * XP. Each test passes `complete` and counts its calls, because a grant and its completion are
 * separate events and either may happen without the other.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "framework/FrameworkTest.h"
#include "framework/systems/rewards/DefaultVisualizationReward.h"
#include "framework/systems/rewards/RewardsSystem.h"

using namespace engine;
using namespace Kelvane::Systems::Rewards;
using enum RewardType;

namespace {

static_assert(static_cast<int>(Coins) == 1554778960);

struct RewardsTest : FrameworkTest {
    RewardsTest() {
        // The settings have to be written before `StartUp`, so that the rewards system finds them.
        WriteSettings(
            "RewardsSystemSettings",
            R"("rewards": [{"name": "Coins", "resourceType": "XP", "sprite": "sprites/LoadingArt.svg"}])");
        StartUp();
    }

    static int Earned() { return Preferences::GetInt("Resource_XP"); }

    int completions = 0;
    Callback<> complete = [this] { ++completions; };
};

TEST_F(RewardsTest, GrantsInsideTheCallAndPassesOverNegativeAmounts) {
    // Data may contain a negative value, and that entry is passed over: 3 + 4 = 7, without an
    // error.
    app.WriteData("Chest", R"({"class": "RewardConfiguration", "rewardStructures": [
        {"type": "Coins", "value": 3}, {"type": "Coins", "value": -9}, {"type": "Coins", "value": 4}]})");
    RewardsSystem::Instance()->GiveReward(*Assets::Load<RewardConfiguration>("Chest"), complete);
    // The constructor turns -5 into zero and logs the single error. The reward then grants nothing
    // but still completes, which makes two completions.
    RewardsSystem::Instance()->GiveReward(RewardStruct(Coins, -5), complete);
    EXPECT_EQ(Earned(), 7);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(app.Errors().size(), 1u) << "the constructor clamps, data does not";
}

TEST_F(RewardsTest, AnEmptyOrUnknownRewardNeverCompletes) {
    RewardsSystem::Instance()->GiveReward(std::vector<RewardStruct>{}, complete);
    // The first entry is paid, the unknown one ends the run, and the 4 behind it is never reached,
    // so 1 is earned.
    RewardsSystem::Instance()->GiveReward(std::vector<RewardStruct>{{Coins, 1}, {None, 2}, {Coins, 4}},
                                          complete);
    // A few frames pass so that a completion that comes late would be noticed too.
    app.Step(3);
    EXPECT_EQ(Earned(), 1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(app.Logged("error: [RewardsSystem] - The reward structure does not contain any elements."), 1);
    EXPECT_EQ(app.Logged("error: [RewardsSystemSettings] - A Reward with the None type was not found"), 1);
}

TEST_F(RewardsTest, TheIconRisesAndFadesBeforeTheGrantCompletes) {
    const Ref<GameObject> canvas = app.Spawn(R"({"components": {"Canvas": {}}})");
    RewardsSystem::Instance()->GiveReward(
        RewardStruct(Coins, 2), complete,
        std::make_shared<DefaultVisualizationReward>(Coins, canvas, 1, Vec3{10, 20, 0}));
    // The amount is stored within the call; the animation delays only the completion.
    EXPECT_EQ(Earned(), 2);
    const Ref<Image> icon = canvas->FindDescendant("Reward")->GetComponent<Image>();
    EXPECT_TRUE(icon->GetSprite());
    EXPECT_EQ(icon->Alpha(), 0);

    app.RunFor(0.9);
    EXPECT_EQ(icon->Alpha(), 1);
    app.RunFor(0.2);
    // 1.1 seconds in, the icon has risen by 100, from 20 to 120, and has faded to a quarter.
    EXPECT_EQ(icon->Owner().Position(), Vec3(10, 120, 0));
    EXPECT_NEAR(icon->Alpha(), 0.25, 0.01);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(app.RunUntil([&] { return completions == 1; }, 0.2));
    // On completion the icon is switched off at once, and its object is destroyed a little later,
    // which empties the reference.
    EXPECT_FALSE(icon->Owner().IsActive());
    app.RunFor(0.15);
    EXPECT_FALSE(icon);
}

}  // namespace
