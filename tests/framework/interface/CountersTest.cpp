/*
 * Checks the labels that show a number and follow its changes. The fixture runs the start-up
 * scenes, spawns a label with the counter under test and sets the XP resource. The tests then read
 * the label at once or after some frames, to tell a direct change from a rolling one and to see
 * that hidden, destroyed or unsubscribed counters stay quiet.
 */
#include "engine/ui/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/interface/TextCounter.h"
#include "framework/systems/progress/XP.h"
#include "framework/systems/resources/ResourcesSystem.h"

using namespace engine;
using Kelvane::Interface::TextCounter;

namespace {

struct CountersTest : FrameworkTest {
    CountersTest() { StartUp(); }

    void SpawnCounter(const std::string& components) {
        counter = app.Spawn(R"({"components": {"Text": {}, )" + components + "}}");
        app.Step();
    }
    std::string Shown() const { return counter->GetComponent<Text>()->GetText(); }
    static void SetCount(int count) {
        Kelvane::Systems::Resources::ResourcesSystem::Instance()->SetResource<Kelvane::Systems::Progress::XP>(
            count);
    }

    Ref<GameObject> counter;
};

TEST_F(CountersTest, TheFirstCountShowsAtOnceAndLaterOnesRoll) {
    SetCount(10);
    SpawnCounter(R"("PrototypeTextCounter": {"resourceType": "XP", "prefix": "x", "suffix": "!"})");
    EXPECT_EQ(Shown(), "x10!");
    SetCount(20);
    app.Step(3);
    // Three frames are half of the roll: 10 + (20 - 10) / 2 = 15.
    EXPECT_EQ(Shown(), "x15!");
    app.RunFor(0.3);
    EXPECT_EQ(Shown(), "x20!");
}

TEST_F(CountersTest, AnOvertakenChangeStopsWritingTheLabel) {
    SpawnCounter(R"("PrototypeTextCounter": {"resourceType": "XP"})");
    SetCount(2'000'000'001);
    app.Step(2);
    // The first roll has barely begun, so the second one has to replace it.
    SetCount(5);
    app.RunFor(0.4);
    EXPECT_EQ(Shown(), "5");
    // A roll still running would write over this text within the next two frames.
    counter->GetComponent<Text>()->SetText("untouched");
    app.Step(2);
    EXPECT_EQ(Shown(), "untouched");
}

TEST_F(CountersTest, AHiddenCounterCatchesUpAndADestroyedOneIsLeftAlone) {
    SpawnCounter(R"("PrototypeTextCounter": {"resourceType": "XP", "animateTextChanges": false})");
    SetCount(3);
    counter->SetActive(false);
    SetCount(4);
    // Without animation the 3 was written during SetCount itself, and the 4 is held back while the
    // object is inactive.
    EXPECT_EQ(Shown(), "3");
    counter->SetActive(true);
    EXPECT_EQ(Shown(), "4");
    counter->DestroyNow();
    SetCount(5);
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(CountersTest, ACounterOfNoResourceFailsOnceAndStaysOutOfIt) {
    SpawnCounter(R"("PrototypeTextCounter": {})");
    EXPECT_GT(app.Logged("There's no such resource"), 0);
    app.ClearLog();
    // Enabling it again must not repeat the error, and neither this nor destroying it may trip
    // over a subscription that was never made.
    counter->SetActive(false);
    counter->SetActive(true);
    EXPECT_EQ(Shown(), "");
    counter->DestroyNow();
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(CountersTest, ATextCounterFollowsItsNotifierUntilItUnsubscribes) {
    SpawnCounter(R"("Progressor": {}, "ProgressText": {}, "TextCounter": {})");
    const Ref<TextCounter> follower = counter->GetComponent<TextCounter>();
    Event<int> changed;
    follower->Initialize([] { return 7; }, changed);
    app.RunFor(1);
    EXPECT_EQ(Shown(), "7");
    changed.Invoke(9);
    app.RunFor(1);
    EXPECT_EQ(Shown(), "9");

    // The event is local to this test while the counter belongs to the fixture and outlives it.
    follower->Unsubscribe(changed);
    follower->FirstRefresh(30);
    // The first refresh writes at once, without rolling up from 9.
    EXPECT_EQ(Shown(), "30");
    changed.Invoke(1);
    app.RunFor(1);
    EXPECT_EQ(Shown(), "30");
}

}  // namespace
