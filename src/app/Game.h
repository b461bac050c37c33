#pragma once

#include <string>

#include "engine/Application.h"

/// Puts the whole game into an application: the engine's modules and every folder's classes.
void InstallGame(engine::Application& app);

/// Runs the start-up hooks and opens a scene. Answers false, after an error line, when it cannot be loaded.
bool LaunchGame(const std::string& scene);

/// True once the start-up is over and the game's own scene has taken over.
bool HasGameStarted();
