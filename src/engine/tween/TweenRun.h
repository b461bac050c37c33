#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// A tween being played. It stops being alive when it ends.
class TweenRun final : public Object {
public:
    explicit TweenRun(Tween tween) : tween(std::move(tween)), states(this->tween.changes.size()) {}

    /// Moves on by this frame's time. An exception is logged and ends the tween.
    void Advance();
    void End();

private:
    struct ChangeState {
        Tween::Apply apply;
        bool done = false;
    };

    void ApplyChange(const Tween::Change& change, ChangeState& state);

    Tween tween;
    std::vector<ChangeState> states;
    float time = 0;
};

}  // namespace engine
