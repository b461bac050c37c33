/*
 * Draws each frame into a canvas and copies it to the window or an offscreen picture later, when
 * the next one is due. `DrawFrame` marks the canvas as waiting and `ShowDrawnFrame` clears the
 * mark, so the older frame has to be shown before a new one is drawn over it. `OnFrameBegin`
 * updates the screen size first, and a waiting frame of another size is not shown.
 */
#include "engine/platform/Window.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Events.h"

namespace engine {
namespace {

// About 37 ms. A steady 30 frames a second takes 33 ms and does not count as slow.
constexpr float SLOW_FRAME_TIME = 1.0f / 27;
constexpr int SLOW_FRAMES_TOLERATED = 45;

}  // namespace

Window::Window() : visible(!Application::Get().Settings().headless) {
    if (!visible) return;
    glm::ivec2& screenSize = Application::Get().screenSize;
    display.emplace(Display::Kind::Visible, screenSize);
    // The window may have opened smaller than asked.
    screenSize = display->Size();
}

void Window::WaitWhilePaused() {
    const Application& app = Application::Get();
    SDL_Event event;
    // The last frame drawn stays up while the game sleeps.
    if (app.IsPaused()) PresentDrawnFrame();
    while (visible && app.IsPaused() && !app.HasQuit() && SDL_WaitEvent(&event)) Dispatch(event);
}

void Window::DrawOffscreen() {
    const glm::ivec2 size = Application::Get().screenSize;
    if (!display) display.emplace(Display::Kind::Offscreen, size);
    if (!offscreen || offscreen->Size() != size) offscreen = gl::Framebuffer::ForColor(size);
    ShowDrawnFrame(offscreen->Id());
    DrawFrame();
}

Picture Window::Capture() {
    // In a window, the frame waiting for the screen goes there first, and the captured one waits in its
    // place.
    PresentDrawnFrame();
    DrawOffscreen();
    // `DrawOffscreen` has left the new frame in the canvas. This copies it over the older one and
    // leaves `offscreen` bound, which is where `Picture` reads.
    ShowDrawnFrame(offscreen->Id());
    isFrameWaiting = visible;
    return Picture(offscreen->Size());
}

void Window::OnFrameBegin() {
    if (!visible) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);

    Application& app = Application::Get();
    // Keeps both sides at 1 or more, as GL cannot complete a framebuffer with an empty attachment.
    app.screenSize = glm::max(display->Size(), 1);
    app.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::OnPresent() {
    if (!visible) return;
    PresentDrawnFrame();
    DrawFrame();
}

void Window::DrawFrame() {
    // Comes before the canvas is checked, because it may discard the canvas.
    WatchFrameRate();
    Application& app = Application::Get();
    if (!canvas || canvas->Size() != app.screenSize)
        canvas = gl::Framebuffer::ForScene(app.screenSize, smoothsEdges);
    canvas->Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    app.Draw();
    glFlush();
    isFrameWaiting = true;
}

bool Window::ShowDrawnFrame(unsigned target) {
    // The order matters: before the first frame there is no canvas to ask for its size.
    if (!isFrameWaiting || canvas->Size() != Application::Get().screenSize) return false;
    canvas->CopyTo(target);
    isFrameWaiting = false;
    return true;
}

void Window::PresentDrawnFrame() {
    if (visible && ShowDrawnFrame(0)) display->Present();
}

void Window::WatchFrameRate() {
    if (!smoothsEdges) return;
    // Stopping at 0 keeps a long smooth stretch from making up for later slowness. From 0, 46 slow
    // frames in a row end the smoothing; 30 slow and 10 quick ones leave 20.
    slowFrames = std::max(slowFrames + (Time::UnscaledDelta() > SLOW_FRAME_TIME ? 1 : -1), 0);
    if (slowFrames <= SLOW_FRAMES_TOLERATED) return;
    smoothsEdges = false;
    // The size alone would not make `DrawFrame` replace the multisampled canvas.
    canvas.reset();
}

}  // namespace engine
