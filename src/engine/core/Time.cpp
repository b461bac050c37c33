/*
 * Advances the clocks by each frame's length and collects scaled time in `unstepped`, from which
 * each true answer of `BeginStep` takes one physics step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
/// Sums of frame lengths fall a hair short of the whole steps they stand for.
constexpr double Rounding = 1e-7;
}  // namespace

std::chrono::system_clock::time_point Time::WallClock() {
    using namespace std::chrono;
    if (!state.virtualWallClock) return system_clock::now();
    return sys_days(year(2025) / January / 1) + round<milliseconds>(duration<double>(state.unscaledNow));
}

void Time::Reset(bool virtualWallClock) {
    state = {};
    state.scale = 1;
    state.virtualWallClock = virtualWallClock;
}

void Time::BeginFrame(double elapsed) {
    // A frame of 2 seconds at scale 1 adds a third of a second, enough for 16 steps.
    const double scaled = std::min(elapsed, MaxDelta) * state.scale;
    state.delta = static_cast<float>(scaled);
    state.now += scaled;
    state.unstepped += scaled;
    state.unscaledDelta = static_cast<float>(elapsed);
    state.unscaledNow += elapsed;
    ++state.frames;
}

bool Time::BeginStep() {
    state.inStep = state.unstepped + Rounding >= FixedDelta;
    if (state.inStep) {
        // Rounding can admit a step slightly early, which would leave the remainder below zero.
        state.unstepped = std::max(0.0, state.unstepped - FixedDelta);
        ++state.steps;
    }
    return state.inStep;
}

}  // namespace engine
