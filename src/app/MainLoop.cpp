/*
 * Paces the frames and watches the log for a start-up that went wrong. RunFrame passes the time
 * from WaitForFrame to the application and then latches hasStarted, so later errors no longer
 * count as start-up trouble.
 */
#include "app/MainLoop.h"

#include <thread>

#include "app/Game.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"

using namespace engine;
using Seconds = std::chrono::duration<double>;

namespace {
constexpr double HEADLESS_FRAME_TIME = 1.0 / 30;
/// A healthy start-up takes less than a second.
constexpr double START_UP_PATIENCE = 5;
}  // namespace

MainLoop::MainLoop(Application& app) : app(app) {
    Log::OnLine.Add(this, &MainLoop::NoteLogLine);
}

void MainLoop::RunFrame() {
    app.Step(WaitForFrame());
    hasStarted = hasStarted || HasGameStarted();
    Window::Get().WaitWhilePaused();
}

void MainLoop::StayInBackground(double seconds) {
    app.SetPaused(true);
    if (app.Settings().headless) {
        virtualPause += seconds;
    } else {
        std::this_thread::sleep_for(Seconds(seconds));
    }
    app.SetPaused(false);
}

bool MainLoop::HasStartUpFailed() const {
    // The first test also guarantees that firstErrorTime holds a value.
    return IsStartUpInTrouble() && Time::Now() > *firstErrorTime + START_UP_PATIENCE;
}

double MainLoop::WaitForFrame() {
    // Time spent in the background is added to one frame only: after 5 s away it lasts 5.033 s.
    if (app.Settings().headless) return HEADLESS_FRAME_TIME + std::exchange(virtualPause, 0);

    std::this_thread::sleep_until(nextFrame);
    const Clock::time_point now = Clock::now();
    // At a target of 60 the deadline moves on by 16.7 ms; after a 100 ms stall it becomes now, and
    // the next frame starts without sleeping.
    const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / app.targetFrameRate));
    // Late frames are not made up for.
    nextFrame = std::max(nextFrame + period, now);
    return Seconds(now - std::exchange(lastFrame, now)).count();
}

void MainLoop::NoteLogLine(LogLevel level, std::string_view) {
    if (level == LogLevel::Error && !firstErrorTime) firstErrorTime = Time::Now();
}
