/*
 * Follows the whole start-up, from the initialization scene through the systems and the loading
 * bar to the first game scene. Most tests write a variant of the shipped scene, load it, wait for
 * `Game` and then compare the recorded bar values, the log and the scene's roots. The bar has
 * three equal parts, so 8, 16 and 24 in the recorder's units mark their ends. Other tests open a
 * scene directly, which makes `PlayModeController` go through the initialization first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "framework/FrameworkTest.h"
#include "framework/miscellaneous/GameStartPoint.h"
#include "framework/miscellaneous/PlayModeController.h"
#include "framework/miscellaneous/ScenesSettings.h"
#include "framework/systems/loaders/LoadingSceneProgressTarget.h"
#include "framework/systems/loaders/LoadingSceneProgressor.h"
#include "support/AllocationCounter.h"

using namespace engine;
using namespace Kelvane::Miscellaneous;
using namespace Kelvane::Systems::LoadersScenes;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Notes the values of the bar in 24ths, from before the sequence begins.
struct BarRecorder : Component {
    void OnCreate() override {
        // The list is static and would otherwise carry over the values of an earlier run.
        values.clear();
        LoadingSceneProgressor::Instance()->OnProgressChanged.Add(
            [](float value) { values.push_back(std::round(value * 240) / 10.0); });
    }

    static inline std::vector<double> values;
};

/// Stands for game code that needs the systems as soon as it is created.
struct Needy : Component {
    // The logged flag tells whether the object was created before or after the systems were ready;
    // no line means that it was not created at all.
    void OnCreate() override { Log::Info("created, start-up done: {}", GameStartPoint::IsInitialized()); }
};

struct StartUpTest : FrameworkTest {
    StartUpTest() { app.Register<BarRecorder, Needy>(); }

    /// Makes the shipped initialization scene, with changes to its systems and its progressor, the one that
    /// the start-up uses.
    void ChangeInitialization(const std::string& systems, const std::string& progressor = "") {
        // The `progressor` text lands right behind the `BarRecorder` entry and so must begin with
        // a comma; `systems` stands alone in its braces and must not.
        app.WriteData("scenes/Changed", R"({"template": "scenes/Initialization", "overrides": {
            "Progressor": {"components": {"BarRecorder": {})" +
                                            progressor + R"(}}, "Kelvane": {"components": {)" + systems +
                                            "}}}}");
        ScenesSettings::Required().InitializationScene = SceneField("Changed");
    }

    bool StartsWith(const std::string& systems, const std::string& progressor = "") {
        ChangeInitialization(systems, progressor);
        Scenes::Load("Changed");
        return Reaches("Game");
    }

    void WriteSandbox(bool getBackHere) {
        // `Needy` comes before the controller, so its silence in the log shows that the controller
        // acts before the objects ahead of it are created.
        app.WriteData("scenes/Sandbox", fmt::format(R"({{"children": [{{"components": {{"Needy": {{}}}}}},
            {{"components": {{"PlayModeController": {{"GetBackHere": {}}}}}}}]}})",
                                                    getBackHere));
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const auto& root : World::Roots()) names.push_back(root->Name());
        return names;
    }
};

TEST_F(StartUpTest, TheSystemsStartInOrderAndTheBarRunsThroughItsThirds) {
    WriteSettings("DebugSettings", R"("enableKelvaneMessages": true)");
    ASSERT_TRUE(StartsWith(""));
    // Six systems move the bar by 1 each, to 6, and it then jumps to 8, the end of the first
    // third. The loading of the game scene fills the last third, from 16 to 24.
    EXPECT_THAT(BarRecorder::values, ElementsAre(1, 2, 3, 4, 5, 6, 8, 16, 16, 16, 23.2, 24));
    EXPECT_THAT(
        app.Lines(),
        ElementsAre("info: [Kelvane] Kelvane.Systems.Debugging.DebugSystem - System Initialized...",
                    HasSubstr("ResourcesSystem"), HasSubstr("SoundSystem"), HasSubstr("GlobalEventsSystem"),
                    HasSubstr("RewardsSystem"), HasSubstr("ProgressSystem")));
    EXPECT_THAT(RootNames(), ElementsAre("Kelvane", "ProjectSystems"));
    EXPECT_EQ(World::FindAll<AudioSource>().size(), 3u);
}

TEST_F(StartUpTest, OnceTheGameSceneIsInAnIdleFrameAllocatesNothing) {
    StartUp();
    // These steps let the work of the first frames finish before the counting begins.
    app.Step(2);
    const AllocationCounter idle;
    app.Step(30);
    EXPECT_EQ(idle.Count(), 0u);
}

TEST_F(StartUpTest, AProgressorThatStartsItselfTakesBackTheFirstStep) {
    ASSERT_TRUE(StartsWith("", R"(, "LoadingSceneProgressor": {"AutoInitializeOnStart": true})"));
    ASSERT_GE(BarRecorder::values.size(), 8u);
    // The first system has already moved the bar to 1 when the progressor's own start puts it back
    // to 0. The other five count from there, so the bar reaches 5 instead of 6 before it jumps to
    // 8.
    EXPECT_THAT(std::vector(BarRecorder::values.begin(), BarRecorder::values.begin() + 8),
                ElementsAre(1, 0, 1, 2, 3, 4, 5, 8));
    EXPECT_EQ(BarRecorder::values.back(), 24);
}

TEST_F(StartUpTest, ADisabledSystemIsSkipped) {
    ASSERT_TRUE(StartsWith(R"("SoundSystem": {"enabled": false})"));
    // Five systems are left, so the fifth value is 5 and the next one is already the end of the
    // third.
    EXPECT_EQ(BarRecorder::values.at(4), 5);
    EXPECT_EQ(BarRecorder::values.at(5), 8);
    EXPECT_TRUE(World::FindAll<AudioSource>().empty());

    app.Restart();
    // The restart drops registered classes, so the recorder has to be registered again before its
    // scene is loaded.
    app.Register<BarRecorder>();
    std::string none;
    for (const char* system : {"Debug", "Resources", "Sound", "GlobalEvents", "Rewards", "Progress"}) {
        // Builds one list of overrides that disables the six systems, with a comma before each
        // entry but the first.
        none += fmt::format(R"({}"{}System": {{"enabled": false}})", none.empty() ? "" : ", ", system);
    }
    ASSERT_TRUE(StartsWith(none));
    // With no system to count, the first recorded value is the end of the first third.
    EXPECT_EQ(BarRecorder::values.front(), 8);
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

TEST_F(StartUpTest, WhatIsMissingEndsItWithOneErrorThatNamesIt) {
    // The number is how many systems started before the failure. Without `ResourcesSystem`, for
    // example, Debug, Sound and GlobalEvents start, and then Rewards misses it: 3. A null removes
    // the component altogether, which is an error in itself, while a disabled one fails only when
    // a later system needs it.
    const std::vector<std::tuple<const char*, const char*, std::size_t>> cases = {
        {R"("DebugSystem": {"enabled": false})", "ResourcesSystem - Выключены необходимые модули", 0},
        {R"("ResourcesSystem": {"enabled": false})", "RewardsSystem - Выключены необходимые модули", 3},
        {R"("GlobalEventsSystem": {"enabled": false})", "ProgressSystem - Выключены необходимые модули", 4},
        {R"("SoundSystem": null)", "SoundSystem is missing", 2}};
    for (const auto& [change, error, steps] : cases) {
        EXPECT_FALSE(StartsWith(change));
        EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(BarRecorder::values.size(), steps) << change;
        app.Restart();
        app.Register<BarRecorder>();
        app.ClearLog();
    }
}

TEST_F(StartUpTest, TheLoadingScreenFadesOutOverAnAddedFirstScene) {
    // Added to the loading screen instead of replacing it, the first scene leaves the screen alive
    // to fade out.
    ScenesSettings::Required().loadFirstSceneMode = LoadSceneMode::Additive;
    app.WriteData("scenes/Game", R"({"children": [{"name": "Arena"}]})");
    Scenes::Load("Loading");
    app.RunFor(0.2);
    // The screen is up before the progressor exists, so it must be able to wait for it.
    EXPECT_FALSE(LoadingSceneProgressor::Exists());
    const auto screen = World::Find<LoadingSceneProgressTarget>();
    ASSERT_TRUE(app.RunUntil([&] { return screen->Progress() == 1; }, 2));

    app.Step(2);
    // The wide tolerance asks only that the fade is under way, neither untouched nor finished.
    EXPECT_NEAR(screen->GetComponent<CanvasGroup>()->Alpha(), 0.4, 0.2);
    // `Arena` becomes the last root only once the fade is over.
    EXPECT_NE(RootNames().back(), "Arena");
    app.RunFor(0.3);
    EXPECT_FALSE(screen->Owner().IsActive());
    EXPECT_EQ(RootNames().back(), "Arena");
    EXPECT_THAT(app.Lines(), testing::IsEmpty());
}

TEST_F(StartUpTest, WithoutAutomaticLoadingTheBarWaitsAtTwoThirds) {
    ScenesSettings::Required().autoStartLoading = false;
    EXPECT_FALSE(StartsWith(""));
    // The bar stops at the end of its second third, and no error is logged: waiting is a regular
    // state here.
    EXPECT_EQ(BarRecorder::values.back(), 16);
    EXPECT_THAT(app.Lines(), testing::IsEmpty());
}

TEST_F(StartUpTest, ASceneOpenedDirectlyComesBackAfterTheStartUp) {
    ChangeInitialization("");
    WriteSandbox(true);
    const Ref<GameObject> survivor = GameObject::Create("Survivor");
    // Kept across scenes, the object would be present during the start-up; the detour switches it
    // off, and it stays off after the return.
    survivor->KeepAcrossScenes();
    Scenes::Load("Sandbox");
    ASSERT_TRUE(Reaches("Changed"));
    EXPECT_TRUE(PlayModeController::IsForwardingToInitialization());
    EXPECT_FALSE(survivor->IsActive());
    ASSERT_TRUE(Reaches("Sandbox"));
    // Extra time, so that a late jump on to the first scene would be caught.
    app.RunFor(1);
    EXPECT_EQ(Scenes::ActiveName(), "Sandbox");
    EXPECT_FALSE(PlayModeController::IsForwardingToInitialization());
    // One line, not two: opening the scene the first time created no `Needy`, and the return
    // created it with the systems ready.
    EXPECT_THAT(app.Lines(), ElementsAre("info: created, start-up done: true"));
    // The bar waits at two thirds for a scene that is not held.
    EXPECT_THAT(BarRecorder::values,
                testing::AllOf(testing::Contains(16), testing::Not(testing::Contains(24))));
    EXPECT_EQ(BarRecorder::values.back(), 16);
    EXPECT_FALSE(survivor->IsActive());
}

TEST_F(StartUpTest, ASceneThatDoesNotAskToComeBackGivesWayToTheFirst) {
    WriteSandbox(false);
    Scenes::Load("Sandbox");
    EXPECT_TRUE(Reaches("Game"));
    // The empty log shows that `Needy` was not created, neither before the detour nor after it.
    EXPECT_THAT(app.Lines(), testing::IsEmpty());
}

TEST_F(StartUpTest, ALaterStartPointHoldsTheFirstSceneAgain) {
    StartUp();
    const Ref<GameStartPoint> later = app.SpawnWith<GameStartPoint>();
    EXPECT_EQ(later->ProgressLoading(), 0);
    app.Step(3);
    // A scene that is loaded but held back reports 0.9; the rest follows only with its activation.
    EXPECT_FLOAT_EQ(later->ProgressLoading(), 0.9f);
    EXPECT_TRUE(later);

    // Releases the held scene. The start point belongs to the scene being replaced and disappears
    // with it one step later.
    later->StartScene();
    app.Step();
    EXPECT_FALSE(later);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_THAT(app.Lines(), testing::IsEmpty());
}

TEST_F(StartUpTest, ADebugMarkSwitchesItsObjectOffBeforeItsComponentsAreCreated) {
    // The mark is listed after `Needy` and still takes effect first, so `OnCreate` does not run
    // and nothing is logged.
    EXPECT_FALSE(app.Spawn(R"({"components": {"Needy": {}, "DebugMark": {}}})")->IsActive());
    EXPECT_EQ(app.Logged("created"), 0);
}

}  // namespace
