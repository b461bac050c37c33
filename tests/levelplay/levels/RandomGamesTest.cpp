#include <random>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "levelplay/levels/LevelsList.h"
#include "levelplay/player/Canon.h"
#include "support/GameApp.h"
#include "support/RunLength.h"

using namespace engine;

namespace {

constexpr double PatienceAfterTheLastShot = 120;
/// More than enough for the shots and a booster's extra one, even when many drags come while reloading.
constexpr int MostDrags = 40;

/// Plays one level as a careless player would: drags of any length in any direction, at any pace.
class CarelessPlayer {
public:
    CarelessPlayer(GameApp& app, std::uint32_t seed) : app(app), random(seed) {}

    /// Drags until the cannon has fired its last shot or the level has ended, and returns at once.
    void ShootEverything(const Canon& canon) {
        for (int drag = 0; drag < MostDrags && canon.shots > 0 && !HasEnded(); ++drag) {
            const Vec2 start{Uniform(100, 440), Uniform(400, 650)};
            Input::QueueFingerDown(start);
            app.Step();
            for (int step = 1, steps = 1 + static_cast<int>(Uniform(0, 12)); step <= steps; ++step) {
                Input::QueueFingerMove(start + Vec2(Uniform(-270, 270), Uniform(-340, 340)) *
                                                   (static_cast<float>(step) / steps));
                app.Step();
            }
            Input::QueueFingerUp();
            const double pause = Uniform(0, 1) < 0.2f ? Uniform(4, 15) : Uniform(0, 3);
            app.RunUntil([&] { return canon.shots == 0 || HasEnded(); }, pause);
        }
    }

    bool HasEnded() const { return app.Logged("OnVictory") + app.Logged("OnDefeat") > 0; }

private:
    float Uniform(float min, float max) { return std::uniform_real_distribution<float>(min, max)(random); }

    GameApp& app;
    std::mt19937 random;
};

class RandomGames : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomGames, EveryLevelEndsSoonAfterItsLastShotWithoutAnError) {
    const std::uint32_t seed = GetParam();
    for (int level = 0, levels = 1; level < levels; ++level) {
        SCOPED_TRACE(fmt::format("level {}, seed {}", level, seed));
        GameApp app({.seed = seed});
        levels = static_cast<int>(LevelsList::Required().levels.size());
        const Canon& canon = app.LaunchLevel(level);

        CarelessPlayer player(app, seed * 1000 + level);
        player.ShootEverything(canon);
        ASSERT_TRUE(player.HasEnded() || canon.shots == 0);
        EXPECT_TRUE(app.RunUntil([&] { return player.HasEnded(); }, PatienceAfterTheLastShot));
        EXPECT_THAT(app.Errors(), testing::IsEmpty());
    }
}

/// PINFALL_RANDOM_GAMES sets how many seeds.
std::uint32_t SeedCount() {
    return static_cast<std::uint32_t>(std::max(RunLength("PINFALL_RANDOM_GAMES", 3), 1));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGames, testing::Range<std::uint32_t>(1, SeedCount() + 1));

}  // namespace
