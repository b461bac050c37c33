/*
 * Brings the real game up inside a headless run, waiting frame by frame through RunUntil and
 * throwing when the time limit passes. Opening a level by path resolves it to its index in the
 * list, stores that index as a preference and only then launches.
 */
#include "support/GameApp.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "levelplay/levels/LevelsList.h"
#include "levelplay/player/Canon.h"

GameApp::GameApp(Options options) : TestApp(options, InstallGame) {}

void GameApp::Launch() {
    if (!LaunchGame(App().StartScene()) || !RunUntil(HasGameStarted, 10)) {
        throw std::runtime_error("the game did not start");
    }
}

const Canon& GameApp::LaunchLevel(int index) {
    engine::Preferences::SetInt("CurrentLevelIndex", index);
    Launch();
    // The scene may not hold a Canon yet on the first frames, hence the check before the call.
    const auto aims = [] {
        return engine::World::Find<Canon>() && engine::World::Find<Canon>()->IsInteractive();
    };
    if (!RunUntil(aims, 5)) throw std::runtime_error("the cannon did not take aim");
    return *engine::World::Find<Canon>();
}

const Canon& GameApp::LaunchLevel(std::string_view path) {
    const std::vector<engine::AssetReference>& levels = LevelsList::Required().levels;
    const auto level = std::ranges::find(levels, path, &engine::AssetReference::Key);
    if (level == levels.end()) throw std::runtime_error(std::string(path) + " is not in the list");
    return LaunchLevel(static_cast<int>(level - levels.begin()));
}
