/*
 * Loads the template of the current level, places it and announces the start, then answers the
 * global events that end a level. A win or a skip moves the stored index forward. A defeat leaves
 * it alone, so the same level comes up when the scene is loaded again. Subscriptions and the level
 * asset are held from OnCreate to OnDestroy.
 */
#include "levelplay/levels/LevelLoader.h"

#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/levels/LevelsList.h"

using namespace engine;
using namespace Kelvane::Systems::GlobalEvents;

void LevelLoader::OnCreate() {
    GlobalEventsSystem& events = *GlobalEventsSystem::Instance();
    events.Subscribe(GlobalEventType::SkipLevel, {this, &LevelLoader::OnVictory});
    events.Subscribe(GlobalEventType::Victory, {this, &LevelLoader::OnVictory});
    events.Subscribe(GlobalEventType::Defeat, {this, &LevelLoader::OnDefeat});

    currentLevel = LevelsList::Required().CurrentLevel();
    currentLevel.LoadAsync({this, &LevelLoader::LevelAsyncLoadCompleted});
}

void LevelLoader::OnDestroy() {
    GlobalEventsSystem& events = *GlobalEventsSystem::Instance();
    events.Unsubscribe(GlobalEventType::SkipLevel, {this, &LevelLoader::OnVictory});
    events.Unsubscribe(GlobalEventType::Victory, {this, &LevelLoader::OnVictory});
    events.Unsubscribe(GlobalEventType::Defeat, {this, &LevelLoader::OnDefeat});
    currentLevel.Release();
}

void LevelLoader::LevelAsyncLoadCompleted(Ref<Template> level) {
    if (!level) {
        Log::Error("AssetReference {} failed to load", currentLevel.Key());
        return;
    }
    // The level is placed before the events go out, so their listeners can find its objects. After
    // a failed load neither event is raised.
    level->Instantiate();
    onLevelStart->Invoke();
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::LevelStart);
}

void LevelLoader::OnVictory() {
    onVictory->Invoke();
    LevelsList& list = LevelsList::Required();
    // An index at the top of the range is past the last level already; the setter starts the next round.
    const int index = list.CurrentLevelIndex();
    // With five levels, index 4 becomes 5, which the setter turns into index 0 of the next round.
    list.SetCurrentLevelIndex(index < INT32_MAX ? index + 1 : index);
}

void LevelLoader::OnDefeat() {
    onDefeat->Invoke();
}
