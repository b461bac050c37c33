/*
 * Turns SDL events into calls on `Input` and the application. `Dispatch` picks the call by the
 * event's type and drops the types it does not name. Positions go through `ScreenPoint`, which
 * relies on the `screenSize` that the application holds at that moment, and events about the
 * window itself only pause or resume the game.
 */
#include "engine/platform/Events.h"

#include <utility>

#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Both Enter keys confirm. A key that is not listed here does nothing, since typed characters
// arrive as text events instead.
constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},    {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},        {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Confirm},      {SDLK_KP_ENTER, EditKey::Confirm}, {SDLK_ESCAPE, EditKey::Cancel}};

/// The window counts y from its top, the game from the bottom.
Vec2 ScreenPoint(int x, int y) {
    // With a height of 600, a y of 0 becomes 600 and a y of 599 becomes 1.
    return Vec2(x, Application::Get().screenSize.y - y);
}

void DispatchWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The pause takes hold in `Window::WaitWhilePaused`, which keeps dispatching events,
            // so that one of the cases below can end it.
            return Application::Get().SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Application::Get().SetPaused(false);
    }
}

}  // namespace

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueueFingerDown(ScreenPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::QueueFingerMove(ScreenPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueueFingerUp();
            break;
        case SDL_MOUSEWHEEL:
            Input::QueueWheel(ScreenPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            Input::QueueText(event.text.text);
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and the repeats are passed on too:
            // holding Backspace queues one key after another.
            for (const auto& [code, key] : EDIT_KEYS) {
                if (code == event.key.keysym.sym) Input::QueueKey(key);
            }
            break;
        case SDL_WINDOWEVENT:
            DispatchWindowEvent(event.window);
            break;
        case SDL_QUIT:
            Application::Get().Quit();
            break;
    }
}

}  // namespace engine
