/*
 * Exercises object pooling, the single settings provider and loading levels by index, on objects
 * spawned through the `app` of the fixture. The local structs give the framework's base types
 * concrete classes that can be spawned or named in data. `StageLoader` stores the description of
 * the level it is handed, so a test can read which entry of the progression was chosen.
 */
#include "engine/assets/Assets.h"
#include "framework/FrameworkTest.h"
#include "framework/miscellaneous/ObjectsPool.h"
#include "framework/systems/levels/LevelsSystem.h"
#include "framework/systems/settings/SettingsProvider.h"

using namespace engine;
using namespace Kelvane::Systems::Levels;
using Kelvane::Miscellaneous::ObjectsPool;
using Kelvane::Systems::Settings::SettingsProvider;

namespace {

struct Provider : SettingsProvider {};
struct Stage : LevelConfiguration {};
struct Campaign : LevelProgression {};
struct StageLoader : LevelsSystem {
    void LoadLevel(LevelConfiguration& configuration) override { loaded += configuration.Description; }
    std::string loaded;
};

using UtilitiesTest = FrameworkTest;

TEST_F(UtilitiesTest, APoolHandsOutInactiveCopiesAndGrowsOnlyIfItMay) {
    app.WriteData("Shot", "{}");
    ObjectsPool fixed(Assets::Load<Template>("Shot"), 2, false, {}, "Bullet");
    // The number in the parent's name goes up from pool to pool: 0 here, 1 for the growing pool
    // below.
    EXPECT_EQ(fixed.ParentObject()->Name(), "Pool_0_Shot");
    EXPECT_EQ(fixed.GetObject(false)->Name(), "Bullet_0");
    // Asking with `false` left the copy inactive, so it is still free and comes back here. Asking
    // with `true` activates it, so the next call moves on to `Bullet_1`, and the one after finds
    // nothing.
    EXPECT_EQ(fixed.GetObject(true)->Name(), "Bullet_0");
    EXPECT_EQ(fixed.GetObject(true)->Name(), "Bullet_1");
    EXPECT_FALSE(fixed.GetObject(true));
    // Slot 0 now holds a destroyed object and has to be passed over; slot 1 is free again because
    // it is inactive.
    fixed[0]->DestroyNow();
    fixed[1]->SetActive(false);
    EXPECT_EQ(fixed.GetObject(true), fixed[1]);

    const Ref<GameObject> parent = GameObject::Create("Parent");
    ObjectsPool growing(Assets::Load<Template>("Shot"), 1, true, parent, "Bullet");
    growing.GetObject(true);
    EXPECT_EQ(growing.GetObject(true)->Label(), "Parent/Pool_1_Shot/Shot");
    EXPECT_EQ(growing.Count(), 2);
    EXPECT_TRUE(growing[1]->IsActive());
}

TEST_F(UtilitiesTest, OnlyTheFirstSettingsProviderRegistersAndSurvives) {
    const Ref<Provider> first = app.SpawnWith<Provider>();
    const Ref<Provider> second = app.SpawnWith<Provider>();
    Scenes::Load("Game");
    app.Step();
    EXPECT_TRUE(first && SettingsProvider::instance == first);
    EXPECT_FALSE(second);
}

TEST_F(UtilitiesTest, TheLevelsSystemLoadsByCheckedIndex) {
    app.Register<Stage, Campaign, StageLoader>();
    app.WriteData("Park", R"({"class": "Stage", "Description": "park"})");
    // The null at index 0 pushes the park to index 1, so 2 is the first index past the end.
    app.WriteData("Campaign", R"({"class": "Campaign", "levels": [null, "Park"]})");
    app.SpawnWith<StageLoader>();
    // Two loaders are spawned and the later one has the progression. The level arrives there, so
    // `instance` has moved on to the newest.
    const auto newest = app.Spawn(R"({"components": {"StageLoader": {"levelProgression": "Campaign"}}})");
    LevelsSystem::instance->LoadLevelByIndex(1);
    EXPECT_THROW(LevelsSystem::instance->LoadLevelByIndex(2), std::out_of_range);
    EXPECT_THROW(LevelsSystem::instance->LoadLevelByIndex(-1), std::out_of_range);
    EXPECT_EQ(newest->GetComponent<StageLoader>()->loaded, "park");
}

}  // namespace
