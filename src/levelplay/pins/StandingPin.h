#pragma once

#include <optional>

#include "levelplay/pins/PinEvent.h"
#include "units/body/Ragdoll.h"

/// The parts of a pin that has not fallen yet, for those who knock it down.
struct StandingPin {
    /// Nothing for a pin that is down or an object that is no pin. One that lacks a part is logged as an
    /// error.
    static std::optional<StandingPin> On(engine::GameObject& object);

    /// Tells the pin, its group and the counter. Call it once, after switching the ragdoll on.
    void ReportHit() const;

    Ragdoll& ragdoll;
    PinEvent& event;
};
