#pragma once

#include <map>

#include "engine/core/Event.h"
#include "framework/systems/KelvaneSystem.h"
#include "framework/systems/events/GlobalEventType.h"

namespace Kelvane::Systems::GlobalEvents {

/// The bus over which parts of the game that know nothing of each other exchange notices:
///
///     GlobalEventsSystem::Instance()->Subscribe(GlobalEventType::Victory, {this, &Fireworks::Launch});
///
/// Before the initialization, and for a value that is no member, its operations throw `std::out_of_range`.
class GlobalEventsSystem final : public KelvaneSystem<GlobalEventsSystem> {
public:
    static void Describe(engine::TypeBuilder<GlobalEventsSystem>& type);

    engine::Task InitializeAsync() override;

    void Subscribe(GlobalEventType type, engine::Callback<> callback);
    /// Removes the last subscription with the same target and method.
    void Unsubscribe(GlobalEventType type, const engine::Callback<>& callback);
    /// Only `ClearAllEvents` undoes this.
    void SubscribeToAll(engine::Callback<GlobalEventType> callback);
    /// Calls the subscribers of this moment in order. An exception skips the rest and reaches the caller.
    void Invoke(GlobalEventType type);
    void ClearAllEvents();
    /// Every subscription held, those whose target has gone since the last of its event's `Subscribe`
    /// included.
    std::size_t SubscriptionCount() const;

private:
    using Table = std::map<GlobalEventType, engine::Event<>>;

    void OnDestroy() override { ClearAllEvents(); }
    engine::Event<>& Chain(GlobalEventType type);

    Table _events;
};

}  // namespace Kelvane::Systems::GlobalEvents
