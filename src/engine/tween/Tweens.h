#pragma once

#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/tween/TweenRun.h"

namespace engine {

/// Plays the tweens once a frame, oldest first: of two that change the same thing, the newer has its way.
class Tweens final : public Module<Tweens> {
public:
    TweenHandle Start(Tween tween);

private:
    void OnUpdate() override;

    std::vector<std::unique_ptr<TweenRun>> runs;
};

}  // namespace engine
