#pragma once

union SDL_Event;

namespace engine {

/// Passes one event of the window on to `Input` or the application. The left mouse button is the finger,
/// and SDL reports the first finger on a touch screen as that button.
void Dispatch(const SDL_Event& event);

}  // namespace engine
