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
/// Modules draw into a bound, cleared framebuffer whose viewport is `Application::screenSize`.
class Window final : public Module<Window> {
public:
    /// Opens the window, unless the run is headless. Throws `DisplayError`.
    Window();

    /// For the main loop: sleeps until a minimised window is restored or closed.
    void WaitWhilePaused();

    /// Draws the current frame offscreen and waits until it is finished. Throws `DisplayError`.
    void DrawOffscreen();
    /// The current frame, drawn anew.
    Picture Capture();
    void SaveScreenshot(const std::filesystem::path& file) { Capture().SavePng(file); }

private:
    void OnFrameBegin() override;
    void OnPresent() override;

    bool visible;
    std::optional<Display> display;
    std::optional<gl::Framebuffer> offscreen;
};

}  // namespace engine
