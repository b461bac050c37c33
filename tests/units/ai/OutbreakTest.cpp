#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "levelplay/player/Canon.h"
#include "support/GameApp.h"
#include "units/ai/AiGraph.h"
#include "units/ai/states/AiStateFly.h"
#include "units/body/Ragdoll.h"
#include "units/combat/Hitpoints.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using ObjectRef = Ref<GameObject>;

std::string StateOf(ObjectRef unit) {
    const Ref<AiState> state = unit->GetComponent<AiGraph>()->CurrentState();
    return state ? state->Type().name : "none";
}

/// The first human to die by the hand of `killer`, if any has.
ObjectRef VictimOf(ObjectRef killer) {
    for (const std::string_view tag : {"Man", "Guard"}) {
        for (const ObjectRef& human : World::FindWithTag(tag)) {
            const Ref<Hitpoints> hitpoints = human->GetComponent<Hitpoints>();
            if (hitpoints->IsDead() && hitpoints->LastAttacker() == killer) return human;
        }
    }
    return {};
}

/// Follows one zombie from the cannon through its first kill, and the victim through its rising and its own
/// first kill, noting each step once, in the order they come.
class OutbreakWatch {
public:
    explicit OutbreakWatch(ObjectRef launched) : launched(launched) {}

    void Watch() {
        if (launched) WatchLaunched();
        if (victim && StateOf(victim) == "AiStateMutation") lastVictimPlace = victim->Position();
        // The replacement may have taken its first step by the time it is seen.
        if (Noted("kills") && !victim && !mutant) {
            for (const ObjectRef& zombie : World::FindWithTag("Zombie")) {
                if (zombie != launched && glm::distance(zombie->Position(), lastVictimPlace) < 0.5f) {
                    mutant = zombie;
                    Note("rises");
                }
            }
        }
        if (mutant && StateOf(mutant) == "AiStateAttack") Note("hunts");
        if (mutant && VictimOf(mutant)) Note("kills too");
    }

    bool Note(std::string step) {
        if (Noted(step)) return false;
        steps.push_back(std::move(step));
        return true;
    }

    bool Noted(std::string_view step) const { return std::ranges::find(steps, step) != steps.end(); }

    std::vector<std::string> steps;

private:
    void WatchLaunched() {
        const bool lying = launched->GetComponentInChildren<Ragdoll>()->IsEnabled();
        if (lying && StateOf(launched) == "AiStateFly") Note("flies");
        if (!lying && Noted("flies") && Note("stands up")) stoodAt = launched->Position();
        if (Noted("stands up") && StateOf(launched) == "AiStateAttack" &&
            glm::distance(launched->Position(), stoodAt) > 1)
            Note("chases");
        if (!Noted("kills") && (victim = VictimOf(launched))) Note("kills");
        if (Noted("kills") && StateOf(launched) == "AiStateEat") Note("eats");
    }

    ObjectRef launched;
    Vec3 stoodAt{0};
    ObjectRef victim;
    Vec3 lastVictimPlace{0};
    ObjectRef mutant;
};

TEST(Outbreak, OneShotIntoTheCrowdSpreadsTheInfectionAndWinsTheLevel) {
    GameApp app;
    app.LaunchLevel("levels/Zombies1");
    app.RunFor(1);

    // Straight ahead with a little less than the middle force: into the middle of the crowd.
    const Vec2 start{270, 430};
    Input::QueueFingerDown(start);
    app.Step();
    Input::QueueFingerMove(start + Vec2(0, -67));
    app.Step(2);
    Input::QueueFingerUp();
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(World::Find<AiStateFly>()); }, 2));

    OutbreakWatch outbreak(World::Find<AiStateFly>()->Owner());
    ASSERT_TRUE(app.RunUntil(
        [&] {
            outbreak.Watch();
            return app.Logged("OnVictory") + app.Logged("OnDefeat") > 0;
        },
        60));
    if (app.Logged("OnVictory")) outbreak.Note("Victory");
    EXPECT_THAT(outbreak.steps, ElementsAre("flies", "stands up", "chases", "kills", "eats", "rises", "hunts",
                                            "kills too", "Victory"));
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

}  // namespace
