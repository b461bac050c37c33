/*
 * Links a mute toggle, a stored preference and the listener volume. The toggle writes the
 * preference, and the volume is then derived from it. Ads change the volume alone, so the player's
 * choice is there to return to afterwards.
 */
#include "levelplay/ui/SoundControl.h"

#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Toggle.h"
#include "framework/systems/events/GlobalEventsSystem.h"

using engine::Preferences;
using namespace Kelvane::Systems::GlobalEvents;

namespace {

constexpr std::string_view SOUND_ON_KEY = "SoundOn";

struct AdHandler {
    GlobalEventType event;
    void (SoundControl::*method)();
};

// Used for both subscribing and unsubscribing, which keeps the two in step. An entry can name
// these methods only because they are public.
constexpr AdHandler AD_HANDLERS[] = {
    {GlobalEventType::InterstitialStart, &SoundControl::DisableListener},
    {GlobalEventType::InterstitialEnd, &SoundControl::UpdateListenerState},
    {GlobalEventType::RewardedStart, &SoundControl::DisableListener},
    {GlobalEventType::RewardedWatched, &SoundControl::UpdateListenerState},
};

}  // namespace

void SoundControl::Describe(engine::TypeBuilder<SoundControl>& type) {
    type.Field("uIToggle", &SoundControl::uIToggle);
}

void SoundControl::OnStart() {
    for (const auto& [event, method] : AD_HANDLERS) {
        GlobalEventsSystem::Instance()->Subscribe(event, {this, method});
    }
    uIToggle->OnValueChanged.Add(this, [this](bool muted) { muted ? SoundOff() : SoundOn(); });
    // Inverted, as the toggle mutes. If this raises the change event, the handler stores the same
    // choice again.
    uIToggle->SetIsOn(!IsSoundOn());
    // Sets the volume even if the toggle already had this state and raised nothing.
    UpdateListenerState();
}

void SoundControl::OnDestroy() {
    if (const auto events = GlobalEventsSystem::Instance()) {
        for (const auto& [event, method] : AD_HANDLERS) events->Unsubscribe(event, {this, method});
    }
}

bool SoundControl::IsSoundOn() {
    // Without a stored value the sound is on.
    return Preferences::GetInt(SOUND_ON_KEY, 1) != 0;
}

void SoundControl::SoundOn() {
    Preferences::SetInt(SOUND_ON_KEY, 1);
    UpdateListenerState();
}

void SoundControl::SoundOff() {
    Preferences::SetInt(SOUND_ON_KEY, 0);
    UpdateListenerState();
}

void SoundControl::UpdateListenerState() {
    engine::Audio::SetListenerVolume(IsSoundOn() ? 1 : 0);
}

void SoundControl::DisableListener() {
    engine::Audio::SetListenerVolume(0);
}
