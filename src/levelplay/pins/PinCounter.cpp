/*
 * Takes the pin count once at initialization and raises victory on the exact step to zero, so
 * later decreases, which go negative, do not raise it again.
 */
#include "levelplay/pins/PinCounter.h"

#include "engine/scene/World.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/player/PlayerInput.h"

using namespace Kelvane::Systems::GlobalEvents;

void PinCounter::Initialize() {
    pinCountLeft = static_cast<int>(engine::World::FindWithTag("Man").size());
}

void PinCounter::DecreasePinCount() {
    if (--pinCountLeft != 0) return;
    PlayerInput::Instance()->DisableControl();
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::Victory);
}
