/*
 * Keeps a one-time offer whose taken state is the mere presence of a stored key built from its
 * name, so boosters with the same name share that state.
 */
#include "levelplay/player/Booster.h"

#include "engine/core/Preferences.h"
#include "framework/systems/events/GlobalEventsSystem.h"

using namespace Kelvane::Systems::GlobalEvents;

void Booster::Describe(engine::TypeBuilder<Booster>& type) {
    type.Field("boosterName", &Booster::boosterName);
}

bool Booster::IsActivated() const {
    return engine::Preferences::HasKey(Key());
}

void Booster::ActivateBooster() {
    engine::Preferences::SetInt(Key(), 1);
    // Deactivating the object leads to OnDisable, which drops the subscription, so a later reward
    // does not grant this booster again.
    Owner().SetActive(false);
    ApplyBooster();
}

void Booster::OnEnable() {
    GlobalEventsSystem::Instance()->Subscribe(GlobalEventType::RewardedWatched,
                                              {this, &Booster::ActivateBooster});
}

void Booster::OnDisable() {
    if (const auto events = GlobalEventsSystem::Instance()) {
        events->Unsubscribe(GlobalEventType::RewardedWatched, {this, &Booster::ActivateBooster});
    }
}
