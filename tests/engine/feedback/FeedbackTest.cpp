/*
 * Plays lists of feedbacks on a spawned object and watches what they do to the scene, the camera
 * and the sound. Each test describes its feedbacks as JSON, spawns a player with them and steps
 * the app's clock. What counts is mostly the state after the playing: what has gone, what is left
 * and what has returned to rest.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/scene/World.h"
#include "support/Loudness.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

struct FeedbackTest : testing::Test {
    // Takes the feedbacks as comma-separated JSON objects without the surrounding brackets, which
    // are added here.
    Ref<FeedbackPlayer> SpawnPlayer(const std::string& feedbacks) {
        return app
            .Spawn(R"({"position": [1, 0, 2], "components": {"FeedbackPlayer": {"feedbacks": [)" + feedbacks +
                   "]}}}")
            ->GetComponent<FeedbackPlayer>();
    }

    TestApp app;
};

TEST_F(FeedbackTest, APauseHoldsTheRestBackAndTheEffectOutlivesThePlayer) {
    app.WriteData("Puff", R"({"tag": "Man"})");
    const Ref<FeedbackPlayer> player = SpawnPlayer(R"(
        {"class": "SpawnFeedback", "effect": "Puff", "offset": [0, 3, 0], "lifetime": 2},
        {"class": "PauseFeedback", "seconds": 1},
        {"class": "ActionFeedback", "actions": [{"target": ".", "method": "Destroy"}]})");
    player->Play();
    const Ref<GameObject> effect = World::FindWithTag("Man").at(0);
    EXPECT_EQ(effect->Position(), Vec3(1, 3, 2));

    // Switching the player off must not stop the pause. At 0.9 s it still holds, at 1.8 s the
    // player is destroyed, and the effect with its 2 s is gone by 2.1 s.
    player->Owner().SetActive(false);
    app.RunFor(0.9);
    EXPECT_TRUE(player);
    app.RunFor(0.9);
    EXPECT_FALSE(player);
    EXPECT_TRUE(effect);
    app.RunFor(0.3);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(FeedbackTest, OverlappingPunchesAndShakesLeaveNoTrace) {
    const Ref<GameObject> camera = app.Spawn(R"({"position": [0, 8, -9], "components": {"Camera": {}}})");
    const Ref<FeedbackPlayer> player =
        SpawnPlayer(R"({"class": "ScalePunchFeedback"}, {"class": "CameraShakeFeedback"})");
    // Each round starts two frames after the last. A play that took the already displaced scale or
    // position for its resting value would leave an offset behind.
    for (int i = 0; i < 3; ++i) {
        player->Play();
        app.Step(2);
        EXPECT_GT(player->Owner().LocalScale().x, 1.05);
        EXPECT_GT(glm::distance(camera->Position(), Vec3(0, 8, -9)), 0.01);
    }
    app.RunFor(1);
    EXPECT_NEAR(player->Owner().LocalScale().x, 1, 1e-5);
    EXPECT_LT(glm::distance(camera->Position(), Vec3(0, 8, -9)), 1e-4);
}

TEST_F(FeedbackTest, PlaysEachOfItsClipsSoonerOrLater) {
    Audio::Get().OpenLoopback();
    app.WriteData("Low", ToneRecipe(1000, 0.2f));
    app.WriteData("High", ToneRecipe(2000, 0.2f));
    const Ref<FeedbackPlayer> player = SpawnPlayer(R"({"class": "AudioFeedback", "clips": ["Low", "High"]})");
    std::set<long> kilohertz;
    // Were each choice an even toss, twelve plays would miss one of the clips about once in 2048
    // runs.
    for (int i = 0; i < 12; ++i) {
        player->Play();
        kilohertz.insert(std::lround(Loudness::OfNext(0.1f).frequency / 1000));
        Audio::Get().Render(0.2f);
    }
    EXPECT_EQ(kilohertz, (std::set<long>{1, 2}));
}

}  // namespace
