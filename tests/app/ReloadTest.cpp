#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/core/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/levels/LevelLoader.h"
#include "levelplay/levels/LevelsList.h"
#include "support/GameApp.h"
#include "support/RunLength.h"

using namespace engine;
using Kelvane::Systems::GlobalEvents::GlobalEventsSystem;

#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer's own count, as the allocator is its.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct Footprint {
    std::size_t bytes = 0;
    /// On the bus, the log and the level's own events.
    std::size_t subscriptions = 0;
    int objects = 0;
};

Footprint Measure() {
    Footprint footprint{BytesInUse(), GlobalEventsSystem::Instance()->SubscriptionCount() +
                                          Log::OnLine.Count() + LevelLoader::onLevelStart->Count() +
                                          LevelLoader::onVictory->Count() + LevelLoader::onDefeat->Count()};
    World::VisitActive([&](const GameObject&) { ++footprint.objects; });
    return footprint;
}

/// Reloads of the game scene, each on the next level, leave nothing behind. PINFALL_RELOADS sets how
/// many; the first two rounds of the list fill the caches.
TEST(Reload, TheGameSceneLeavesNoMemoryObjectsOrSubscriptionsBehind) {
    GameApp app;
    app.Launch();
    app.RunFor(0.5);
    app.ClearLog();
    const int levels = static_cast<int>(LevelsList::Required().levels.size());
    const int rounds = std::max(3, RunLength("PINFALL_RELOADS", 48) / levels);

    Footprint first;
    for (int reload = 1; reload <= rounds * levels; ++reload) {
        Preferences::SetInt("CurrentLevelIndex", reload % levels);
        Scenes::Load(Scenes::ActiveName());
        app.RunFor(0.5);
        ASSERT_EQ(app.Logged("OnLevelStart"), 1) << "reload " << reload;
        ASSERT_THAT(app.Errors(), testing::IsEmpty());
        // The log would grow by itself.
        app.ClearLog();
        if (reload == 2 * levels) first = Measure();
    }
    const Footprint last = Measure();

    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.subscriptions, first.subscriptions);
    // A level's objects take megabytes; a kilobyte a reload allows for what the allocator keeps to itself.
    EXPECT_LT(last.bytes, first.bytes + (rounds - 2) * levels * 1024)
        << first.bytes << " bytes grew to " << last.bytes;
}

}  // namespace
