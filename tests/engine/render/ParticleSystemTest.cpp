/*
 * Plays particle effects on the app's simulated time and reads points of the drawn picture to
 * learn where the cubes are. Play is called on an outer system while the red cubes belong to its
 * child, so red appears only if the call reaches down the hierarchy. Expected heights follow from
 * speed times age.
 */
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Stage.h"

using namespace engine;

namespace {

class ParticleSystemTest : public Stage {
protected:
    /// Red cubes that rise at 4 m/s for a second, from a child of the returned system.
    Ref<ParticleSystem> SpawnEffect(const std::string& emission) {
        return app
            .Spawn(R"({"components": {"ParticleSystem": {}}, "children": [{"components": {"ParticleSystem": {
            "model": "Cube", "colors": ["#ff0000"], "size": [1, 1], "speed": [4, 4], "angle": [0, 0], )" +
                   emission + "}}}]}")
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstOutlivesItsSourceUntilItsOwnEnd) {
    const auto effect = SpawnEffect(R"("burst": 1)");
    effect->Play();
    effect->Owner().DestroyNow();
    app.RunFor(0.5);
    EXPECT_TRUE(Shows(0, 2, RED));
    EXPECT_TRUE(Shows(0, 0, BLACK));
    app.RunFor(0.6);
    // A cube still alive would be here: 1.1 s at 4 m/s makes 4.4 m.
    EXPECT_TRUE(Shows(0, 4.4f, BLACK));
}

TEST_F(ParticleSystemTest, AStreamRunsUntilItIsStoppedOrItsTimeIsUp) {
    const auto endless = SpawnEffect(R"("rate": 20, "duration": 0)");
    const auto brief = SpawnEffect(R"("rate": 20, "duration": 1)");
    brief->Owner().SetPosition({3, 0, 0});
    endless->Play();
    brief->Play();
    app.RunFor(0.9);
    EXPECT_TRUE(Shows(3, 1, RED));
    app.RunFor(2);
    // Emission ended at 1 s and the last cube a second later, well before the 2.9 s reached here.
    EXPECT_TRUE(Shows(3, 1, BLACK));
    EXPECT_TRUE(Shows(0, 1, RED));

    endless->Stop();
    app.RunFor(1);
    EXPECT_TRUE(Shows(0, 1, BLACK));
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    const float undisturbed = Random::Range(0, 1);
    // The same seed must give the same first number again; a draw taken by spawning or Play would
    // shift the sequence.
    Random::Seed(5);
    SpawnEffect(R"("burst": 10)")->Play();
    EXPECT_EQ(Random::Range(0, 1), undisturbed);
}

}  // namespace
