/*
 * Runs two polling routines side by side in a level where humans and zombies are found by tag. The
 * victory routine stops the defeat routine before its own last one-second wait, and the defeat
 * routine stops all routines here, so one result shuts the other out. Either way player control is
 * disabled before the global event goes out.
 */
#include "levelplay/levels/SceneController.h"

#include "engine/scene/World.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/player/Canon.h"
#include "levelplay/player/PlayerInput.h"
#include "units/combat/Hitpoints.h"

using namespace engine;
using namespace Kelvane::Systems::GlobalEvents;

namespace {

struct Census {
    int living = 0;
    int dead = 0;
};

Census CountHumans() {
    Census census;
    for (const std::string_view tag : {"Man", "Guard"}) {
        for (const Ref<GameObject>& human : World::FindWithTag(tag)) {
            if (const Ref<Hitpoints> hitpoints = human->GetComponent<Hitpoints>()) {
                ++(hitpoints->IsDead() ? census.dead : census.living);
            } else {
                Log::Error("{} is tagged \"{}\" but has no Hitpoints", human->Label(), tag);
            }
        }
    }
    return census;
}

}  // namespace

void SceneController::OnStart() {
    canon = World::Find<Canon>();
    StartRoutine(CheckVictory());
    defeatCheck = StartRoutine(CheckDefeat());
}

Routine SceneController::CheckVictory() {
    do {
        co_await WaitSeconds{1};
    } while (CountHumans().living > 0);

    defeatCheck.Stop();
    PlayerInput::Instance()->DisableControl();
    co_await WaitSeconds{1};
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::Victory);
}

Routine SceneController::CheckDefeat() {
    // The extra half second puts these checks between those for victory: about 1.5 s and 2.5 s
    // after the start, against 1 s and 2 s.
    co_await WaitSeconds{0.5f};
    do {
        co_await WaitSeconds{1};
    } while (!IsLost());

    StopAllRoutines();
    PlayerInput::Instance()->DisableControl();
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::Defeat);
}

bool SceneController::IsLost() const {
    // A pending launch holds defeat back because the shot count drops before the unit exists.
    return canon->shots <= 0 && !canon->IsLaunchPending() && World::FindWithTag("Zombie").empty() &&
           CountHumans().dead == 0;
}
