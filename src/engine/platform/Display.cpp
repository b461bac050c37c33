#include "engine/platform/Display.h"

#include <cstdlib>
#include <string_view>

#include <SDL2/SDL.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr const char* TITLE = "Pinfall";
constexpr glm::ivec2 SMALLEST_SIZE{180, 240};
constexpr int TITLE_BAR_HEIGHT = 40;

[[noreturn]] void ThrowNoDisplay() {
    throw DisplayError(
        "There is no display to open a window on. Start the game from a desktop, or with --headless.");
}

[[noreturn]] void ThrowNoGraphics() {
    throw DisplayError(fmt::format(
        "The game needs OpenGL ES 3, which the graphics driver does not offer. Install or update the "
        "driver (on Debian: libgles2, libegl1 and libgl1-mesa-dri). The driver said: {}",
        SDL_GetError()));
}

glm::ivec2 FittedToDesktop(glm::ivec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= size.y) return size;
    return size * (desktop.h - TITLE_BAR_HEIGHT) / size.y;
}

SDL_Window* OpenWindow(Display::Kind kind, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // A multisampled picture can only be copied to a window of exactly its own format.
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool visible = kind == Display::Kind::Visible;
    if (visible) size = FittedToDesktop(size);
    SDL_Window* window =
        SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
    if (!window) ThrowNoGraphics();
    SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    return window;
}

}  // namespace

Display::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads an offscreen run's events, so an interrupt must not become one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without either address the video drivers' own probing only adds noise to the message; without a
    // Wayland address only X can open the window, and the other drivers' probing is noise as well.
    if (kind == Kind::Visible && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        ThrowNoDisplay();
    }
    if (kind == Kind::Visible && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The click that brings the window to the front is a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) kind == Kind::Visible ? ThrowNoDisplay() : ThrowNoGraphics();

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (kind == Kind::Visible && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowNoDisplay();
    }
}

Display::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(Kind kind, glm::ivec2 size)
    : video(kind),
      window(OpenWindow(kind, size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) ThrowNoGraphics();
}

glm::ivec2 Display::Size() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void Display::Present() const {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace engine
