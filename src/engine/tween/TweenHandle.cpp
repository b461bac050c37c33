/*
 * Stops a playing tween, or waits for it by checking the reference once a frame.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRun.h"

namespace engine {

void TweenHandle::Stop() const {
    if (run) run->End();
}

Routine TweenHandle::WaitWhilePlaying(Ref<TweenRun> run) {
    while (run) co_await NextFrame{};
}

}  // namespace engine
