#pragma once

#include "units/ai/observers/AiObserver.h"

/// Raises `Kill` for each kill of the `AttackController` beside it.
class AiObserverKill final : public AiObserver {
private:
    void OnCreate() override;
};
