/*
 * Pins down how framework systems, singletons and settings objects come to have one instance, and
 * how event names are checked and completed. Tests place components through data, change scenes
 * and step the application, because survival and the removal of duplicates show only across a
 * scene change. The warnings in the log tell a duplicate that was removed from an object that left
 * with its scene. The counters in the local singletons show whether `Initialize` ran, and how
 * often.
 */
#include "framework/FrameworkTest.h"
#include "framework/miscellaneous/AutoSingleton.h"
#include "framework/miscellaneous/Singleton.h"
#include "framework/systems/debugging/DebugSystem.h"
#include "framework/systems/events/GlobalEventsSettings.h"

using namespace engine;
using namespace Kelvane::Miscellaneous;
using Kelvane::Systems::Debugging::DebugSystem;
using testing::ElementsAre;

namespace Bases {

struct Lonely : Singleton<Lonely> {
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

struct Automatic : AutoSingleton<Automatic> {
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

struct Tuning : StaticScriptableObject<Tuning> {};

using BasesTest = FrameworkTest;

TEST_F(BasesTest, ADisabledSystemRegistersAndSurvivesAndADuplicateLosesItsObject) {
    // Being disabled does not keep the system from registering: it still counts as the instance
    // after the change of scene, and the twin gives way to it.
    const auto first = app.Spawn(R"({"components": {"DebugSystem": {"enabled": false}}})");
    Scenes::Load("Game");
    app.Step();
    EXPECT_FALSE(app.Spawn(R"({"name": "Twin", "components": {"DebugSystem": {}}})"));
    EXPECT_EQ(DebugSystem::Instance(), first->GetComponent<DebugSystem>());
    EXPECT_THAT(app.Lines(),
                ElementsAre("warning: [KelvaneSystem] Instance Kelvane.Systems.Debugging.DebugSystem already "
                            "exists. Destroying Twin..."));
}

TEST_F(BasesTest, ASingletonFollowsItsTwoFlags) {
    app.Register<Lonely>();
    // With both flags off, the object stays uninitialized and leaves with its scene, which makes
    // room for the heir below.
    app.Spawn(R"({"components": {"Lonely": {"AutoInitializeOnStart": false, "DontDestroyOnLoad": false}}})");
    app.Step();
    EXPECT_EQ(Lonely::Instance()->initialized, 0);

    app.WriteData("scenes/Next", R"({"children": [{"name": "Heir", "components": {"Lonely": {}}}]})");
    Scenes::Load("Next");
    app.Step(2);
    const Ref<Lonely> heir = Lonely::Instance();
    EXPECT_EQ(heir->initialized, 1);
    // No warning here means that the heir met no older instance, so the first one really went with
    // its scene.
    EXPECT_TRUE(app.Lines().empty());

    // The heir has default flags and outlives this load. The scene brings a second `Heir`, and
    // that newcomer is the one destroyed.
    Scenes::Load("Next");
    app.Step(2);
    EXPECT_TRUE(heir && heir == Lonely::Instance());
    EXPECT_THAT(app.Lines(),
                ElementsAre("warning: [Singleton] Instance Bases.Lonely already exists. Destroying Heir..."));
}

TEST_F(BasesTest, AnAutoSingletonMakesItsOwnObjectOnce) {
    const Ref<Automatic> placed = app.SpawnWith<Automatic>();
    // A component placed by hand does not become the instance while none exists. `Instance()` then
    // makes a separate object, named after the full class name.
    EXPECT_FALSE(Automatic::Exists());
    const Ref<Automatic> made = Automatic::Instance();
    EXPECT_NE(made, placed);
    EXPECT_EQ(made->Owner().Name(), "Bases.Automatic");

    Scenes::Load("Game");
    app.Step();
    EXPECT_EQ(Automatic::Instance(), made);
    EXPECT_EQ(made->initialized, 1);
    // Once the instance exists, a placed component no longer survives beside it.
    EXPECT_FALSE(app.SpawnWith<Automatic>());
}

TEST_F(BasesTest, MissingSettingsAreLookedForAgain) {
    app.Register<Tuning>();
    // The failed lookup must not be remembered, or the file written below would not be found by
    // the same process.
    EXPECT_FALSE(Tuning::Instance());
    EXPECT_THAT(Tuning::Required, testing::ThrowsMessage<DataError>(testing::HasSubstr("Settings/Tuning")));
    app.WriteData("resources/Settings/Tuning", R"({"class": "Tuning"})");
    EXPECT_TRUE(Tuning::Instance());
}

TEST_F(BasesTest, ElementNamesMustBeUniqueIdentifiers) {
    // Each case holds two names and whether the pair is valid. Case matters, so `Win` and `win`
    // may stand together; a leading digit, a space, an underscore, non-Latin letters and an empty
    // name are refused.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"Victory", "Level2", true}, {"Win", "win", true}, {"Win", "Win", false},  {"A", "2nd", false},
        {"A", "a b", false},         {"A", "a_b", false},  {"A", "Победа", false}, {"A", "", false}};
    for (const auto& [first, second, valid] : cases) {
        WriteSettings("GlobalEventsSettings",
                      fmt::format(R"("events": [{{"name": "{}"}}, {{"name": "{}"}}])", first, second));
        std::vector<std::string> findings;
        Assets::Get().LoadPrivate("resources/Settings/GlobalEventsSettings")->Check(findings);
        EXPECT_EQ(findings.empty(), valid) << first << ", " << second;
    }
}

TEST_F(BasesTest, SavingTheEventNamesPutsTheFrameworksOwnBack) {
    // `XPChanged` is already listed, so saving adds one name to the two: `ProgressLevelChanged`,
    // at the end.
    WriteSettings("GlobalEventsSettings", R"("events": [{"name": "XPChanged"}, {"name": "Victory"}])");
    GlobalEventsSettings& settings = GlobalEventsSettings::Required();
    settings.Save();
    // The visitor casts the address without looking at the field, so this holds only while the
    // list of events is the one field visited.
    settings.Type().ForEachField(InstanceOf(settings), [](const FieldInfo&, void* address) {
        const auto& events = *static_cast<std::vector<GlobalEventElement>*>(address);
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events.back().name, "ProgressLevelChanged");
    });
}

}  // namespace Bases
