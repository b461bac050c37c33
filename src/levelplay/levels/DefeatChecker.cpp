/*
 * Follows the shots of the Canon and raises the global Defeat event. Each firing runs CheckDefeat,
 * which starts the delayed pin count once no shots are left.
 */
#include "levelplay/levels/DefeatChecker.h"

#include "engine/scene/World.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/pins/PinCounter.h"
#include "levelplay/player/Canon.h"

using namespace engine;
using namespace Kelvane::Systems::GlobalEvents;

void DefeatChecker::Describe(TypeBuilder<DefeatChecker>& type) {
    type.Field("_checkDelayAfterLastShot", &DefeatChecker::_checkDelayAfterLastShot).Min(1);
}

void DefeatChecker::OnStart() {
    _canon = World::Find<Canon>();
    _canon->OnFireFX.Add(this, &DefeatChecker::CheckDefeat);
}

void DefeatChecker::OnDestroy() {
    // The reference can be empty here, for instance when the Canon was destroyed first.
    if (_canon) _canon->OnFireFX.Remove(this, &DefeatChecker::CheckDefeat);
}

void DefeatChecker::CheckDefeat() {
    if (_canon->shots <= 0) StartTask(CheckPinsLater());
}

Task DefeatChecker::CheckPinsLater() {
    co_await WaitSeconds(_checkDelayAfterLastShot);
    // The pins are counted after the wait, so those that fall in the meantime can still avert the
    // defeat.
    if (PinCounter::Instance()->PinCountLeft() > 0)
        GlobalEventsSystem::Instance()->Invoke(GlobalEventType::Defeat);
}
