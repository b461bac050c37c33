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

/// Whether the point is on a screen that shows what `viewProjection` sees.
bool IsOnScreen(const glm::mat4& viewProjection, Vec3 point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1);
    return clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

// The screen the game is made for is the narrowest one: a taller one adds height, a wider one width.
TEST(LevelFraming, EveryoneOfEveryLevelStartsWhollyOnTheAuthoredScreen) {
    for (int level = 0, levels = 1; level < levels; ++level) {
        GameApp app;
        levels = static_cast<int>(LevelsList::Required().levels.size());
        Preferences::SetInt("CurrentLevelIndex", level);
        app.Launch();
        ASSERT_TRUE(app.RunUntil([] { return !World::FindWithTag("Man").empty(); }, 5));
        const glm::mat4 viewProjection = Camera::Main()->ViewProjection();

        std::vector<Ref<GameObject>> people = World::FindWithTag("Man");
        std::ranges::copy(World::FindWithTag("Guard"), std::back_inserter(people));
        for (const Ref<GameObject>& person : people) {
            const Vec3 feet = person->Position();
            const bool inView = IsOnScreen(viewProjection, feet - Vec3(HALF_WIDTH, 0, 0)) &&
                                IsOnScreen(viewProjection, feet + Vec3(HALF_WIDTH, 0, 0)) &&
                                IsOnScreen(viewProjection, feet + Vec3(0, HEIGHT, 0));
            EXPECT_TRUE(inView) << LevelsList::Required().levels[level].Key() << ": " << person->Name()
                                << " at " << feet.x << ", " << feet.z;
        }
    }
}

}  // namespace
