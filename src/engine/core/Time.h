#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. They change between frames and steps only.
class Time {
public:
    /// The length of a physics step.
    static constexpr float FixedDelta = 0.02f;
    /// The most that one frame can add to the scaled clock at time scale 1.
    static constexpr double MaxDelta = 1.0 / 3;

    /// The scaled length of this frame; inside a physics step, the step's length.
    static float Delta() { return state.inStep ? FixedDelta : state.delta; }
    /// Neither scaled nor capped: the frame after a stay in the background includes all of it.
    static float UnscaledDelta() { return state.unscaledDelta; }
    static double Now() { return state.now; }
    static double UnscaledNow() { return state.unscaledNow; }

    static float Scale() { return state.scale; }
    /// Takes effect from the next frame. At 0 frames run and physics does not.
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    static std::uint64_t FrameCount() { return state.frames; }
    static std::uint64_t StepCount() { return state.steps; }
    /// How far this frame lies between the last physics step and the next, 0..1.
    static float StepFraction() { return static_cast<float>(state.unstepped / FixedDelta); }

    /// The date and time. A headless run starts on a fixed date and counts unscaled time from there.
    static std::chrono::system_clock::time_point WallClock();

private:
    friend class Application;

    struct State {
        double now, unscaledNow, unstepped;
        float delta, unscaledDelta, scale;
        std::uint64_t frames, steps;
        bool inStep, virtualWallClock;
    };

    static void Reset(bool virtualWallClock);
    static void BeginFrame(double elapsed);
    /// Enters the next physics step, or returns to the frame and answers false when none is due.
    static bool BeginStep();

    static inline State state{};
};

}  // namespace engine
