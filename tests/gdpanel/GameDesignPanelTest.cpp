/*
 * Drives the in-game tuning panel as a user would, by taps and typed text, and checks both the
 * labels it shows and the live values behind them. Sample classes mark members with GDPanelExpose,
 * and spawning them from JSON gives the panel its rows. The fixture starts a developer app and
 * spawns the tools; a test then usually spawns its objects and taps OpenPanel before it reads or
 * edits rows. Finger acts on objects by name, and TextsIn reads the labels back.
 */
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/LogHistory.h"
#include "gdpanel/GDPanelExposeAttribute.h"
#include "gdpanel/GameDesignPanel.h"
#include "support/AllocationCounter.h"
#include "support/Finger.h"
#include "support/GameApp.h"

using namespace engine;
using Gameplay::GdPanel::Attributes::GDPanelExpose;
using Gameplay::GdPanel::Static::GameDesignPanel;
using Texts = std::vector<std::string>;

namespace Sample::Tuning {

struct Balance : Asset {
    static void Describe(TypeBuilder<Balance>& type) {
        type.Field("gravity", &Balance::gravity).Mark(GDPanelExpose("World/Physics"));
    }

    float gravity = 0;
};

struct Gun : Component {
    static void Describe(TypeBuilder<Gun>& type) {
        type.Field("shots", &Gun::shots).Mark(GDPanelExpose());
        type.Field("force", &Gun::force).Mark(GDPanelExpose());
        type.Field("homing", &Gun::homing).Mark(GDPanelExpose());
        type.Field("seed", &Gun::seed).Mark(GDPanelExpose());
        type.Field("drag", &Gun::drag).Mark(GDPanelExpose());
        type.Field("score", &Gun::score).Mark(GDPanelExpose());
        // Unmarked, so it gets no row of its own, yet the panel still shows the marked gravity of
        // the asset it refers to.
        type.Field("balance", &Gun::balance);
        // Two overloads share one name and the mark sits on the one with a parameter, but a tap on
        // Fire must do what the other does: take a single shot.
        type.Method("Fire", &Gun::FireMany).Mark(GDPanelExpose());
        type.Method("Fire", &Gun::Fire);
    }

    void Fire() { --shots; }
    void FireMany(int count) { shots -= count; }

    int shots = 3;
    float force = 12.5f;
    bool homing = true;
    unsigned seed = 7;
    double drag = 0.25;
    std::int64_t score = 5'000'000'000;
    Ref<Balance> balance;
};

struct Oddities : Component {
    static void Describe(TypeBuilder<Oddities>& type) {
        type.Field("title", &Oddities::title).Mark(GDPanelExpose("World"));
        type.Field("shared", &Oddities::shared).Mark(GDPanelExpose("World"));
        type.Field("balance", &Oddities::balance);
        // Categories differ by case, so this lands in world and not in World. The double slash
        // below makes a level with an empty name between World and Deep.
        type.Method("Reset", &Oddities::Reset).Mark(GDPanelExpose("world/Lower"));
        type.Method("Fail", &Oddities::Fail).Mark(GDPanelExpose("World//Deep"));
        type.Method("Take", &Oddities::Take).Mark(GDPanelExpose("World//Deep"));
    }

    static void Reset() { shared = 0; }
    void Fail() { throw std::runtime_error("failed on purpose"); }
    void Take(int) {}

    std::string title;
    // Static, so it outlives the app of a single test; a test that reads it has to set its start
    // value.
    static inline int shared = 0;
    Ref<Balance> balance;
};

}  // namespace Sample::Tuning

using namespace Sample::Tuning;

namespace {

class GameDesignPanelTest : public testing::Test {
protected:
    GameDesignPanelTest() : app({.developer = true}) {
        // The panel's number format depends on the environment, so this fixes the point as decimal
        // sign for each test and undoes what an earlier one set.
        setenv("LC_ALL", "C", 1);
        app.Register<Balance, Gun, Oddities>();
        app.WriteData("Easy", R"({"class": "Balance", "gravity": 9.5})");
        tools = SpawnTools();
        app.Step();
    }

    Ref<GameObject> SpawnTools() { return app.Spawn(R"({"template": "templates/ui/DeveloperTools"})"); }

    Ref<Gun> SpawnGun() {
        return app.Spawn(R"({"name": "Cannon", "components": {"Gun": {"balance": "Easy"}}})")
            ->GetComponent<Gun>();
    }

    /// Every label below the object that is switched on, from the top down.
    Texts TextsIn(std::string_view name) {
        Texts texts;
        for (const Ref<Text>& label : tools->FindDescendant(name)->GetComponentsInChildren<Text>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }

    void Edit(const std::string& row, const std::string& text) {
        finger.Tap(row + "/Edit");
        // Type also completes the entry, whereas Input::QueueText leaves the text in the field
        // until a later tap takes the focus away.
        finger.Type(text);
    }

    GameApp app;
    Finger finger{app};
    Ref<GameObject> tools;
};

}  // namespace

TEST_F(GameDesignPanelTest, TapsAndTypingChangeTheLiveValuesOfEveryType) {
    const Ref<Gun> gun = SpawnGun();
    finger.Tap("OpenPanel");
    EXPECT_EQ(TextsIn("Cannon"), (Texts{"Cannon -> Gun", "shots", "3", "force", "12.5", "homing", "seed", "7",
                                        "drag", "0.25", "score", "5000000000", "Fire"}));
    EXPECT_TRUE(gun->homing);

    Edit("shots", " 42 ");
    Edit("force", "-1.5e2");
    // The largest 32-bit unsigned value. The score below does not fit 32 bits at all, and 0.1
    // would come back different if it went through a float.
    Edit("seed", "4294967295");
    Edit("drag", "0.1");
    Edit("score", "-9000000000");
    finger.Tap("homing/Edit");
    EXPECT_EQ(std::tuple(gun->shots, gun->force, gun->seed, gun->drag, gun->score, gun->homing),
              std::tuple(42, -150.f, UINT32_MAX, 0.1, -9'000'000'000, false));
    finger.Tap("homing/Toggle");
    EXPECT_TRUE(gun->homing);

    // Leaving the field saves, and does so before the click that leaves it.
    finger.Tap("shots/Edit");
    Input::QueueText("10");
    finger.Tap("Fire");
    // The 10 is saved first and Fire then takes one. In the opposite order Fire would lower 42 to
    // 41 and the save would leave 10.
    EXPECT_EQ(gun->shots, 9);

    finger.Tap("Close");
    EXPECT_FALSE(Finger::Sees("Panel"));
    finger.Tap("OpenPanel");
    EXPECT_EQ(TextsIn("shots"), (Texts{"shots", "9"}));
    EXPECT_EQ(app.Errors(), Texts{});
}

TEST_F(GameDesignPanelTest, RefusedTextChangesNothingAndLeavesTheEditorOpen) {
    const Ref<Gun> gun = SpawnGun();
    finger.Tap("OpenPanel");
    finger.Tap("shots/Edit");
    for (const char* text : {"1.5", "many", "2147483648"}) {
        // No tap on Edit here: the input can be tapped again because the refusal left the editor
        // open.
        finger.Tap("shots/Input");
        finger.Type(text);
    }
    EXPECT_EQ(gun->shots, 3);
    // One error for each refused text. 2147483648 is one above the largest int and must not wrap
    // round to a negative number.
    EXPECT_EQ(app.Errors().size(), 3u);

    finger.Tap("shots/Edit");
    EXPECT_EQ(TextsIn("shots"), (Texts{"shots", "3"}));

    // The edit button also closes an editor that has the keyboard.
    finger.Tap("shots/Edit");
    Input::QueueText("5");
    finger.Tap("shots/Edit");
    EXPECT_FALSE(Finger::Sees("shots/Input"));
    EXPECT_EQ(gun->shots, 5);
}

TEST_F(GameDesignPanelTest, NumbersFollowTheUsersLocaleAndNothingElseDoes) {
    const TemporaryFolder locales;
    const std::string compile =
        fmt::format("localedef -i de_DE -f ISO-8859-1 '{}/de_DE'", locales.Path().string());
    ASSERT_EQ(std::system(compile.c_str()), 0);
    // LOCPATH tells glibc where the compiled locale lies, and LC_ALL picks it by name. The tools
    // already exist by now, so the panel has to notice a setting made after its creation.
    setenv("LOCPATH", locales.Path().c_str(), 1);
    setenv("LC_ALL", "de_DE", 1);

    const Ref<Gun> gun = SpawnGun();
    finger.Tap("OpenPanel");
    EXPECT_EQ(TextsIn("force"), (Texts{"force", "12,5"}));
    Edit("force", "1.000,25");
    EXPECT_EQ(gun->force, 1000.25f);
    // The C locale of the process must stay as it was, or number parsing elsewhere would start to
    // expect commas.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    unsetenv("LOCPATH");
}

TEST_F(GameDesignPanelTest, ShowsOneLevelOfTheTreeAtATime) {
    const Ref<Gun> gun = SpawnGun();
    app.Spawn(R"({"name": "Odd", "components": {"Oddities": {"balance": "Easy"}}})");
    app.Spawn(R"({"name": "Asleep", "active": false, "components": {"Oddities": {}}})");
    Oddities::shared = 4;
    finger.Tap("OpenPanel");
    // Asleep has the same unsupported string field, but as an inactive object it is left out, so
    // each warning comes once.
    EXPECT_EQ(app.Logged("warning: Game Design панель не поддерживает тип поля"), 1);
    EXPECT_EQ(app.Logged("warning: Не удалось добавить поле title в ГД панель!"), 1);
    EXPECT_EQ(TextsIn("Categories"), (Texts{"World", "world"}));
    EXPECT_FALSE(Finger::Sees("Back"));

    finger.Tap("World");
    EXPECT_EQ(TextsIn("Panel"), (Texts{"World", "", "Physics", "Odd -> Oddities", "shared", "4"}));
    EXPECT_FALSE(Finger::Sees("Close"));

    finger.Tap("Physics");
    EXPECT_EQ(TextsIn("Panel"), (Texts{"Physics", "Easy -> Balance", "gravity", "9.5"}));
    Edit("gravity", "2");
    EXPECT_EQ(gun->balance->gravity, 2);

    finger.Tap("Back");
    // The empty name after the slash picks the category that the double slash made.
    finger.Tap("Categories/");
    finger.Tap("Deep");
    finger.Tap("Fail");
    finger.Tap("Take");
    EXPECT_EQ(app.Logged("failed on purpose"), 1);
    EXPECT_EQ(app.Logged("warning: The panel cannot call Take"), 1);

    // From Deep through the nameless level and World, it takes three steps to reach the top.
    for (int level = 0; level < 3; ++level) finger.Tap("Back");
    EXPECT_EQ(TextsIn("Title"), Texts{"Game Design Panel"});
    finger.Tap("world");
    finger.Tap("Lower");
    finger.Tap("Reset");
    EXPECT_EQ(Oddities::shared, 0);
}

TEST_F(GameDesignPanelTest, AnOpenPanelAllocatesNothingWhileIdle) {
    SpawnGun();
    finger.Tap("OpenPanel");
    finger.Tap("shots/Edit");
    // Opening the panel and the editor may allocate, so these frames let that settle before the
    // counter starts.
    app.Step(2);
    const AllocationCounter idle;
    app.Step(30);
    EXPECT_EQ(idle.Count(), 0u);
}

TEST_F(GameDesignPanelTest, RowsOutliveTheirObject) {
    const Ref<Gun> gun = SpawnGun();
    finger.Tap("OpenPanel");
    gun->Owner().DestroyNow();
    finger.Tap("Fire");
    Edit("shots", "1");
    // Both actions meet a destroyed object, and together they log one error, not two.
    EXPECT_EQ(app.Errors().size(), 1u);
}

TEST_F(GameDesignPanelTest, ASecondPanelGivesWayToTheFirst) {
    EXPECT_FALSE(SpawnTools());
    EXPECT_EQ(World::FindAll<GameDesignPanel>().size(), 1u);
    EXPECT_EQ(app.Errors(), Texts{});
}

TEST_F(GameDesignPanelTest, ItsOneButtonOpensTheLogWhichFollowsTheNewestLines) {
    for (int i = 0; i < 250; ++i) Log::Info("line {}", i);
    finger.Tap("OpenPanel");
    EXPECT_EQ(TextsIn("Panel"), (Texts{"Game Design Panel", "Log -> InGameLog", "OpenLog"}));
    finger.Tap("OpenLog");
    Log::Warning("newest");
    app.Step();

    const Texts lines = TextsIn("LogWindow");
    EXPECT_EQ(lines.size(), 1 + LogHistory::CAPACITY);
    // The oldest lines are dropped: 51 to 249 make 199 rows, and newest is the 200th. The extra
    // text in front belongs to the window itself.
    EXPECT_EQ(lines[1], "line 51");
    EXPECT_EQ(lines.back(), "newest");
    // Finger::Sees goes by name, so the last row gets one of its own; seeing it shows that the
    // window has scrolled to the end.
    tools->FindDescendant("LogWindow")->FindDescendant("Content")->Children().back()->SetName("Newest");
    EXPECT_TRUE(Finger::Sees("Newest"));

    finger.Tap("Close");
    EXPECT_TRUE(Finger::Sees("OpenLog"));
}

TEST(ShippedGame, OnlyADeveloperBuildLeadsToThePanelAndTheLog) {
    for (const bool developer : {false, true}) {
        GameApp app({.developer = developer});
        app.Launch();
        app.RunFor(1);
        ASSERT_EQ(Finger::Sees("OpenPanel"), developer);
        if (!developer) continue;

        Finger finger(app);
        finger.Tap("OpenPanel");
        finger.Tap("OpenLog");
        EXPECT_TRUE(Finger::Sees("LogWindow"));
        EXPECT_EQ(app.Errors(), Texts{});
    }
}
