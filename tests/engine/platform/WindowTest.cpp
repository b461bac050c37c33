/*
 * Checks how the window layer uses SDL: when video is started, how mouse events become touches,
 * and how window events pause the app. Events are built by hand and passed to Dispatch, so no real
 * window is needed.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Events.h"
#include "engine/platform/Window.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

TEST(WindowTest, AHeadlessRunStartsVideoOnlyForAScreenshot) {
    TestApp app;
    app.Step(3);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));

    const TemporaryFolder folder;
    Window::Get().SaveScreenshot(folder.Path() / "shot.png");
    SDL_Surface* saved = IMG_Load((folder.Path() / "shot.png").c_str());
    ASSERT_TRUE(saved);
    EXPECT_EQ(glm::ivec2(saved->w, saved->h), glm::ivec2(540, 960));
    SDL_FreeSurface(saved);
    // The folder "missing" does not exist, and a failed save must throw rather than pass silently.
    EXPECT_THROW(Window::Get().SaveScreenshot(folder.Path() / "missing/shot.png"), std::runtime_error);
}

TEST(WindowTest, RefusesToRunUnseen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    EXPECT_THROW(Display(Display::Kind::Visible, {540, 960}), DisplayError);
    // The constructor threw, so no destructor runs for the Display; it must have shut video down
    // itself.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

TEST(WindowTest, OnlyTheLeftButtonIsTheFinger) {
    TestApp app;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.x = 100;
    press.button.y = 60;
    press.button.button = SDL_BUTTON_RIGHT;
    Dispatch(press);
    app.Step();
    EXPECT_EQ(Input::TouchCount(), 0);

    press.button.button = SDL_BUTTON_LEFT;
    Dispatch(press);
    app.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // SDL counts y from the top, touches from the bottom: 960 - 60 = 900.
    EXPECT_EQ(Input::TouchPosition(), Vec2(100, 900));
}

TEST(WindowTest, MinimisingPausesAndRestoringResumes) {
    TestApp app;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Dispatch(event);
    // Pausing takes effect within Dispatch, with no step needed.
    EXPECT_TRUE(app.App().IsPaused());
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    Dispatch(event);
    EXPECT_FALSE(app.App().IsPaused());
}

}  // namespace
