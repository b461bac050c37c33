#include "engine/tween/Tweens.h"

namespace engine {

TweenHandle Tweens::Start(Tween tween) {
    runs.push_back(std::make_unique<TweenRun>(std::move(tween)));
    return TweenHandle(*runs.back());
}

void Tweens::OnUpdate() {
    // A tween that another one starts waits for the next frame.
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) runs[i]->Advance();
    std::erase_if(runs, [](const auto& run) { return !run->IsAlive(); });
}

}  // namespace engine
