/*
 * Covers the global event bus: order of delivery, subscriptions that change during an event,
 * subscribers that are destroyed, and failures. Member functions and lambdas subscribe to a type,
 * and `Invoke` calls them before it returns, so the tests can compare what was heard right after
 * it. The letters collected in `heard` record both order and number of calls. Apart from the test
 * that needs an uninitialized bus, the tests call `StartUp` before they use it.
 */
#include "framework/FrameworkTest.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "support/AllocationCounter.h"

using namespace Kelvane::Systems::GlobalEvents;
using enum GlobalEventType;
using testing::ElementsAre;

namespace {

// Data stores these numbers.
static_assert(static_cast<int>(Victory) == 272007032 && static_cast<int>(Defeat) == -2059348101);
static_assert(static_cast<int>(InterstitialEnd) == 787468037 &&
              static_cast<int>(RewardedWatched) == -1987837290);

GlobalEventsSystem& Bus() {
    return *GlobalEventsSystem::Instance();
}

/// Hears `Victory` from its creation on, and forgets to say goodbye.
struct Careless : engine::Component {
    void OnCreate() override { Bus().Subscribe(Victory, {this, &Careless::Cheer}); }
    void Cheer() { ++cheers; }
    // Static, so the count outlives the destroyed components; it also outlives a test, which is
    // why it is set to zero before use.
    static inline int cheers = 0;
};

struct GlobalEventsTest : FrameworkTest {
    void A() { heard += 'a'; }
    void Once() {
        heard += 'o';
        // Unsubscribing from inside the call changes the list while the event is being delivered;
        // the subscriber after this one must still be reached.
        Bus().Unsubscribe(Defeat, {this, &GlobalEventsTest::Once});
    }

    std::string heard;
};

TEST_F(GlobalEventsTest, DeliversToTheSubscribersOfTheMomentInOrder) {
    StartUp();
    const engine::Callback<> a(static_cast<GlobalEventsTest*>(this), &GlobalEventsTest::A);
    Bus().Subscribe(Defeat, a);
    Bus().Subscribe(Defeat, {this, &GlobalEventsTest::Once});
    // The same callback may be subscribed twice and is then called twice.
    Bus().Subscribe(Defeat, a);
    Bus().Invoke(Victory);
    Bus().Invoke(Defeat);
    EXPECT_EQ(heard, "aoa");
    // One of the two equal subscriptions is removed, so the next event adds a single `a` to `aoa`.
    Bus().Unsubscribe(Defeat, a);
    Bus().Invoke(Defeat);
    EXPECT_EQ(heard, "aoaa");
}

TEST_F(GlobalEventsTest, RaisingAllocatesNothingAndPassesOverSubscribersThatAreGone) {
    StartUp();
    app.Register<Careless>();
    Careless::cheers = 0;
    app.Spawn(R"({"components": {"Careless": {}}})");
    const auto goes = app.Spawn(R"({"components": {"Careless": {}}})");
    Bus().Subscribe(Victory, {this, &GlobalEventsTest::A});

    // Counting starts after the subscriptions are made, so only the raising itself has to do
    // without allocations.
    const AllocationCounter allocations;
    Bus().Invoke(Victory);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(Careless::cheers, 2);

    // The step lets the destruction take effect. One of the two listeners is left, which takes the
    // count from 2 to 3, and the dead subscription causes no error.
    goes->Destroy();
    app.Step();
    Bus().Invoke(Victory);
    EXPECT_EQ(Careless::cheers, 3);
    EXPECT_EQ(heard, "aa");
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

TEST_F(GlobalEventsTest, ASubscriberToAllHearsEveryMemberUntilTheBusIsCleared) {
    StartUp();
    std::vector<GlobalEventType> types;
    Bus().SubscribeToAll([&](GlobalEventType type) { types.push_back(type); });
    Bus().Invoke(None);
    Bus().Invoke(SkipLevel);
    // Clearing also drops the subscriber to all, so `Victory` is missing from `types`, while the
    // bus goes on accepting new subscribers.
    Bus().ClearAllEvents();
    Bus().Subscribe(Victory, {this, &GlobalEventsTest::A});
    Bus().Invoke(Victory);
    EXPECT_THAT(types, ElementsAre(None, SkipLevel));
    EXPECT_EQ(heard, "a");
}

TEST_F(GlobalEventsTest, FailsBeforeTheInitializationAndASecondOneKeepsTheSubscribers) {
    // The component exists but has not been initialized, and until then even a declared type such
    // as `Victory` is unknown to the bus.
    app.SpawnWith<GlobalEventsSystem>();
    EXPECT_THROW(Bus().Invoke(Victory), std::out_of_range);
    EXPECT_THROW(Bus().Subscribe(Victory, [] {}), std::out_of_range);
    EXPECT_THROW(Bus().Unsubscribe(Victory, {this, &GlobalEventsTest::A}), std::out_of_range);

    Bus().StartTask(Bus().InitializeAsync());
    app.Step(2);
    Bus().Subscribe(Victory, {this, &GlobalEventsTest::A});
    // The repeated initialization logs the one error expected below and must leave the
    // subscription made before it in place.
    Bus().StartTask(Bus().InitializeAsync());
    app.Step(2);
    Bus().Invoke(Victory);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(app.Errors().size(), 1u);
}

TEST_F(GlobalEventsTest, TracesComeFirstAndFailuresReachTheRaiser) {
    WriteSettings("DebugSettings", R"("enableKelvaneMessages": true)");
    StartUp();
    Bus().Subscribe(Victory, [] { throw std::domain_error("listener"); });
    EXPECT_THROW(Bus().Invoke(Victory), std::domain_error);
    // An undeclared value is traced as its bare number before the exception leaves `Invoke`.
    EXPECT_THROW(Bus().Invoke(GlobalEventType{7}), std::out_of_range);
    EXPECT_THAT(app.Lines(), ElementsAre("info: DEBUG : GlobalEventsSystem - Subscribe (Victory)",
                                         "info: DEBUG : GlobalEventsSystem - Invoke Global Event (Victory)",
                                         "info: DEBUG : GlobalEventsSystem - Invoke Global Event (7)"));
}

}  // namespace
