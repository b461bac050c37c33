#pragma once

#include "units/ai/observers/AiObserver.h"

/// Raises `TakeDamage` and `Die` for the `Hitpoints` beside it.
class AiObserverDamage final : public AiObserver {
private:
    void OnCreate() override;
};
