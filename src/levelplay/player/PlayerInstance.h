#pragma once

#include "framework/miscellaneous/Singleton.h"

/// Marks the player's object.
class PlayerInstance final : public Kelvane::Miscellaneous::Singleton<PlayerInstance> {
public:
    void Initialize() override {}
};
