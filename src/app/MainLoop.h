#pragma once

#include <chrono>
#include <optional>

#include "engine/Application.h"
#include "engine/core/Log.h"

/// Runs the application's frames: at the target rate in a window, on a virtual clock when headless. It also
/// watches the start-up.
class MainLoop final : public engine::Object {
public:
    explicit MainLoop(engine::Application& app);

    void RunFrame();
    /// Leaves the foreground and returns after that long, without a frame in between.
    void StayInBackground(double seconds);

    /// True while the start-up has logged an error and not finished.
    bool IsStartUpInTrouble() const { return !hasStarted && firstErrorTime; }
    /// True when it has stayed that way for so long that it will not finish any more.
    bool HasStartUpFailed() const;

private:
    using Clock = std::chrono::steady_clock;

    /// Answers the time since the previous frame.
    double WaitForFrame();
    void NoteLogLine(engine::LogLevel level, std::string_view text);

    engine::Application& app;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    double virtualPause = 0;

    bool hasStarted = false;
    std::optional<double> firstErrorTime;
};
