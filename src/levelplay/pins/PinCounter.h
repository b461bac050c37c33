#pragma once

#include "framework/miscellaneous/Singleton.h"

/// Counts the pins still standing, and wins the level when the last one falls.
class PinCounter final : public Kelvane::Miscellaneous::Singleton<PinCounter> {
public:
    /// Counts the active objects tagged "Man".
    void Initialize() override;

    int PinCountLeft() const { return pinCountLeft; }
    void DecreasePinCount();

private:
    int pinCountLeft = 0;
};
