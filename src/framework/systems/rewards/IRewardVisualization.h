#pragma once

#include "engine/scene/Routine.h"

/// A way of showing a reward to the player.
class IRewardVisualization {
public:
    virtual ~IRewardVisualization() = default;

    /// Finishes when the showing is over.
    virtual engine::Routine Invoke() = 0;
};
