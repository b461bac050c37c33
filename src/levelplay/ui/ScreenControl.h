#pragma once

#include "engine/scene/Component.h"

/// Sets the game's frame rate and keeps the screen awake.
class ScreenControl final : public engine::Component {
private:
    void OnStart() override;
};
