#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Module.h"
#include "engine/platform/Display.h"
#include "engine/platform/Picture.h"
#include "engine/platform/gl/Framebuffer.h"

namespace engine {

/// Shows each frame, and passes what the player does on to `Input` and the application. A headless run
/// touches neither the video system nor GL until a picture is asked for.
///
/// Modules draw into a bound framebuffer with depth, its colours cleared, whose viewport is
/// `Application::screenSize`. A frame is shown when the next one is drawn, so that a software renderer's
/// threads fill in its pixels while the next frame runs.
///
/// Smoothing the edges is about half of a software renderer's work, so it is given up for the rest of the run
/// on a machine that keeps missing 30 frames a second.
class Window final : public Module<Window> {
public:
    /// Opens the window, unless the run is headless. Throws `DisplayError`.
    Window();

    /// For the main loop: sleeps until a minimised window is restored or closed.
    void WaitWhilePaused();

    /// Draws the current frame offscreen as a window would: the frame drawn before it becomes the offscreen
    /// picture. Throws `DisplayError`.
    void DrawOffscreen();
    /// The current frame, drawn anew.
    Picture Capture();
    void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

private:
    void OnFrameBegin() override;
    void OnPresent() override;

    /// Draws the current frame into the canvas, and sets GL to work on it without waiting.
    void DrawFrame();
    /// Copies the frame drawn last, if it has not been shown and fits the screen, to `target`, once it is
    /// finished.
    bool ShowDrawnFrame(unsigned target);
    /// In a window, puts the frame drawn last on the screen, if it has not been shown and fits.
    void PresentDrawnFrame();
    void WatchFrameRate();

    bool visible;
    std::optional<Display> display;
    std::optional<gl::Framebuffer> offscreen;
    std::optional<gl::Framebuffer> canvas;
    bool isFrameWaiting = false;
    bool smoothsEdges = true;
    /// How many more of the recent frames were slow than were not.
    int slowFrames = 0;
};

}  // namespace engine
