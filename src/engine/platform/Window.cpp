#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/platform/Events.h"

namespace engine {
namespace {

void DrawFrame() {
    Application& app = Application::Get();
    glViewport(0, 0, app.screenSize.x, app.screenSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    app.Draw();
}

}  // namespace

Window::Window() : visible(!Application::Get().Settings().headless) {
    if (!visible) return;
    glm::ivec2& screenSize = Application::Get().screenSize;
    display.emplace(Display::Kind::Visible, screenSize);
    screenSize = display->Size();
}

void Window::WaitWhilePaused() {
    const Application& app = Application::Get();
    SDL_Event event;
    while (visible && app.IsPaused() && !app.HasQuit() && SDL_WaitEvent(&event)) Dispatch(event);
}

void Window::DrawOffscreen() {
    const glm::ivec2 size = Application::Get().screenSize;
    if (!display) display.emplace(Display::Kind::Offscreen, size);
    if (!offscreen || offscreen->Size() != size) offscreen = gl::Framebuffer::ForColor(size);
    offscreen->Bind();
    DrawFrame();
    glFinish();
}

Picture Window::Capture() {
    DrawOffscreen();
    return Picture(offscreen->Size());
}

void Window::OnFrameBegin() {
    if (!visible) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);

    Application& app = Application::Get();
    app.screenSize = glm::max(display->Size(), 1);
    app.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::OnPresent() {
    if (!visible) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawFrame();
    display->Present();
}

}  // namespace engine
