/*
 * Checks which listeners an event calls after removals, and what happens when the list, a target
 * or the event itself changes during a call. Listeners append letters to one shared string, which
 * therefore shows both who was called and in what order.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

struct Listener : Object {
    explicit Listener(std::string& heard) : heard(heard) {}
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

TEST(Event, RemovesTheLastListenerWithTheSameTargetAndMethod) {
    std::string heard;
    Listener listener(heard), other(heard);
    Event<> event;
    event.Add(&listener, &Listener::A);
    event.Add(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    event.Remove(&other, &Listener::B);
    // From A, B, A the last A goes, which leaves "ab"; dropping the first would give "ba".
    event.Remove(&listener, &Listener::A);

    const AllocationCounter allocations;
    event.Invoke();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(heard, "ab");
}

TEST(Event, DeliversToASnapshotAndSkipsListenersThatAreGone) {
    std::string heard;
    Listener stays(heard);
    auto goes = std::make_unique<Listener>(heard);
    auto event = std::make_unique<Event<>>();
    event->Add([&] {
        // A is still heard although removed here, and B, added during the call, is not.
        event->Remove(&stays, &Listener::A);
        event->Add(&stays, &Listener::B);
        goes.reset();
        event.reset();
    });
    event->Add(goes.get(), &Listener::B);
    event->Add(goes.get(), [&] { heard += '!'; });
    event->Add(&stays, &Listener::A);
    event->Invoke();
    EXPECT_EQ(heard, "a");
}

}  // namespace
