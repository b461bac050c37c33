/*
 * Counts the pins below it at creation, takes one off per hit and measures the time from the first
 * hit to the last. A strike runs its actions after a delay and then destroys itself.
 */
#include "levelplay/pins/StrikeGroup.h"

#include <cmath>

#include "levelplay/pins/PinEvent.h"

using namespace engine;

void StrikeGroup::Describe(TypeBuilder<StrikeGroup>& type) {
    type.Field("_strikeDuration", &StrikeGroup::_strikeDuration)
        .Hint(
            "за какое время должны упасть все кегли, чтобы выбить страйк, по сути это ограничитель одного "
            "выстрела по времени");
    type.Field("_effectDelay", &StrikeGroup::_effectDelay);
    type.Field("OnHitFx", &StrikeGroup::OnHitFx);
    type.Field("OnStrike", &StrikeGroup::OnStrike);
}

void StrikeGroup::DecreasePinCount() {
    OnHitFx.Invoke();
    const auto now = static_cast<float>(Time::Now());
    // The exchange clears the flag as it reads it, so later hits leave the start time alone.
    if (std::exchange(_firstHit, false)) _firstHitTime = now;
    // With the default 1.5, a last pin 1.4 s after the first makes a strike; one at exactly 1.5 s
    // does not.
    if (--_pinCount == 0 && now - _firstHitTime < _strikeDuration) StartTask(Strike());
}

void StrikeGroup::OnCreate() {
    _pinCount = static_cast<int>(Owner().GetComponentsInChildren<PinEvent>().size());
}

Task StrikeGroup::Strike() {
    // Cuts the delay to whole milliseconds: 0.7006 waits 0.7 s.
    co_await WaitSeconds{std::trunc(_effectDelay * 1000) / 1000};
    OnStrike.Invoke();
    Destroy();
}
