#pragma once

#include "units/ai/observers/AiObserver.h"

/// Raises `Kill` for each kill of the `AttackController` beside it.
class AiObserverKill final : public AiObserver {
public:
    void Check(std::vector<std::string>& findings) const override;

private:
    void OnCreate() override;
};
