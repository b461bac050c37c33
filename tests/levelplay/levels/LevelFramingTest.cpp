#include <map>

#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "levelplay/levels/LevelsList.h"
#include "support/GameApp.h"

using namespace engine;

namespace {

/// Half a person's width, arms included, and a person's height.
constexpr float HALF_WIDTH = 0.4f;
constexpr float HEIGHT = 1.8f;
/// Long enough for every stroller to wander to several places, and for every walker to go round.
constexpr int LOOKS = 60;
constexpr double BETWEEN_LOOKS = 0.25;

/// Whether the point is on a screen that shows what `viewProjection` sees.
bool IsOnScreen(const glm::mat4& viewProjection, Vec3 point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1);
    return clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

bool IsWhollyOnScreen(const glm::mat4& viewProjection, const GameObject& person) {
    const Vec3 feet = person.Position();
    return IsOnScreen(viewProjection, feet - Vec3(HALF_WIDTH, 0, 0)) &&
           IsOnScreen(viewProjection, feet + Vec3(HALF_WIDTH, 0, 0)) &&
           IsOnScreen(viewProjection, feet + Vec3(0, HEIGHT, 0));
}

// The screen the game is made for is the narrowest one: a taller one adds height, a wider one width. Until
// the first shot, people stand, stroll and walk their rounds, and the player must see all of them.
TEST(LevelFraming, EveryoneOfEveryLevelStaysWhollyOnTheAuthoredScreenUntilTheFirstShot) {
    for (int level = 0, levels = 1; level < levels; ++level) {
        GameApp app;
        levels = static_cast<int>(LevelsList::Required().levels.size());
        Preferences::SetInt("CurrentLevelIndex", level);
        app.Launch();
        ASSERT_TRUE(app.RunUntil([] { return !World::FindWithTag("Man").empty(); }, 5));
        const glm::mat4 viewProjection = Camera::Main()->ViewProjection();

        std::vector<Ref<GameObject>> people = World::FindWithTag("Man");
        std::ranges::copy(World::FindWithTag("Guard"), std::back_inserter(people));
        std::map<const GameObject*, std::string> firstOutOfView;
        for (int look = 0; look < LOOKS; ++look) {
            for (const Ref<GameObject>& person : people) {
                if (IsWhollyOnScreen(viewProjection, *person)) continue;
                firstOutOfView.try_emplace(
                    person.Get(),
                    fmt::format("{} at {:.1f}, {:.1f} after {} s", person->Name(), person->Position().x,
                                person->Position().z, look * BETWEEN_LOOKS));
            }
            app.RunFor(BETWEEN_LOOKS);
        }
        std::vector<std::string> outOfView;
        for (const auto& [person, where] : firstOutOfView) outOfView.push_back(where);
        EXPECT_THAT(outOfView, testing::IsEmpty()) << LevelsList::Required().levels[level].Key();
    }
}

}  // namespace
