/*
 * Keeps one chain of callbacks for each global event and calls it when the event is invoked.
 * InitializeAsync must have filled the table before Subscribe, Unsubscribe or Invoke can find a
 * chain. Trace lines are logged before the lookup, so they also appear for a call that then
 * throws.
 */
#include "framework/systems/events/GlobalEventsSystem.h"

#include <stdexcept>

#include "framework/systems/debugging/DebugSystem.h"

namespace Kelvane::Systems::GlobalEvents {
namespace {

using Debugging::DebugSystem;

constexpr auto Members = EnumMembers(GlobalEventType{});

void Trace(std::string_view operation, GlobalEventType type) {
    if (DebugSystem::EnableKelvaneMessages()) {
        DebugSystem::Log(fmt::format("GlobalEventsSystem - {} ({})", operation, engine::EnumName(type)));
    }
}

}  // namespace

void GlobalEventsSystem::Describe(engine::TypeBuilder<GlobalEventsSystem>& type) {
    type.Menu("Kelvane/Global Events System");
}

engine::Task GlobalEventsSystem::InitializeAsync() {
    Table table;
    // The worker fills a local table, which lives in the coroutine's frame until the await below
    // is over. _events itself is not touched from the worker.
    engine::Task fillTable = engine::RunOnWorker([&table] {
        for (const auto& member : Members) table.try_emplace(member.value);
    });
    co_await fillTable;
    // A second initialization stops here, before the assignment could replace the chains and lose
    // their subscriptions.
    if (!_events.empty()) throw std::invalid_argument("The global events are in the table already");
    _events = std::move(table);
    co_await KelvaneSystem::InitializeAsync();
}

void GlobalEventsSystem::Subscribe(GlobalEventType type, engine::Callback<> callback) {
    Trace("Subscribe", type);
    Chain(type).Add(std::move(callback));
}

void GlobalEventsSystem::Unsubscribe(GlobalEventType type, const engine::Callback<>& callback) {
    Trace("Unsubscribe", type);
    Chain(type).Remove(callback);
}

void GlobalEventsSystem::SubscribeToAll(engine::Callback<GlobalEventType> callback) {
    DebugSystem::Trace("GlobalEventsSystem - Subscribe to all");
    for (const auto& member : Members) {
        // Each member gets its own wrapper that remembers the event's value, since a chain calls
        // its callbacks without arguments. One call therefore adds twelve subscriptions, None
        // included.
        Chain(member.value).Add([callback, type = member.value] { callback(type); });
    }
}

void GlobalEventsSystem::Invoke(GlobalEventType type) {
    Trace("Invoke Global Event", type);
    Chain(type).Invoke();
}

void GlobalEventsSystem::ClearAllEvents() {
    for (const auto& member : Members) _events[member.value].Clear();
}

std::size_t GlobalEventsSystem::SubscriptionCount() const {
    std::size_t count = 0;
    for (const auto& [type, chain] : _events) count += chain.Count();
    return count;
}

engine::Event<>& GlobalEventsSystem::Chain(GlobalEventType type) {
    // find is used because operator[] would silently add an entry for an unknown value.
    const auto entry = _events.find(type);
    if (entry == _events.end()) {
        throw std::out_of_range("The global event " + engine::EnumName(type) + " is not in the table");
    }
    return entry->second;
}

}  // namespace Kelvane::Systems::GlobalEvents
