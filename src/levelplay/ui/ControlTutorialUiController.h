#pragma once

#include "engine/scene/Component.h"

/// Raises `ControlStart` at the player's first touch, on which the flow leaves the control hint.
class ControlTutorialUiController final : public engine::Component {
private:
    void OnCreate() override { StartTask(AnnounceFirstTouch()); }
    engine::Task AnnounceFirstTouch();
};
