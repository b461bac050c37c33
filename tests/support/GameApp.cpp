#include "support/GameApp.h"

#include "app/Game.h"

GameApp::GameApp(Options options) : TestApp(options, InstallGame) {}

void GameApp::Launch() {
    if (!LaunchGame(App().StartScene()) || !RunUntil(HasGameStarted, 10)) {
        throw std::runtime_error("the game did not start");
    }
}
