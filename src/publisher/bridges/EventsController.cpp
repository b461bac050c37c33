/*
 * Listens to the level loader's victory and defeat events from `OnStart` to `OnDestroy`, and
 * passes them on to the publisher. The start of a level has no event here: the component's own
 * `OnStart` stands for it.
 */
#include "publisher/bridges/EventsController.h"

#include "levelplay/levels/LevelLoader.h"
#include "levelplay/levels/LevelsList.h"
#include "publisher/core/BVManager.h"

using BrevantCorp::Larchwood::BVManager;

void EventsController::OnStart() {
    LevelLoader::onVictory->Add(this, &EventsController::OnVictory);
    LevelLoader::onDefeat->Add(this, &EventsController::OnDefeat);
    OnLevelStart();
}

void EventsController::OnDestroy() {
    LevelLoader::onVictory->Remove(this, &EventsController::OnVictory);
    LevelLoader::onDefeat->Remove(this, &EventsController::OnDefeat);
}

void EventsController::OnLevelStart() {
    // The index counts from 0, so index 4 is reported as level 5.
    const int level = LevelsList::Required().CurrentLevelIndexWithRounds() + 1;
    engine::Log::Info("OnLevelStart {}", level);
    BVManager::instance->OnGameStarted(level);
}

void EventsController::OnVictory() {
    engine::Log::Info("OnVictory");
    BVManager::instance->OnGameFinished(true, 0);
}

void EventsController::OnDefeat() {
    engine::Log::Info("OnDefeat");
    BVManager::instance->OnGameFinished(false, 0);
}
