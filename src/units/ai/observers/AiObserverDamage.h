#pragma once

#include "units/ai/observers/AiObserver.h"

/// Raises `TakeDamage` and `Die` for the `Hitpoints` beside it.
class AiObserverDamage final : public AiObserver {
public:
    void Check(std::vector<std::string>& findings) const override;

private:
    void OnCreate() override;
};
