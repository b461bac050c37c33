/*
 * Spawns a floor with a navigation surface, then a navigating unit with a zombie figure as its
 * child, and checks what passes through UnitAnimatorController in both directions. Speed and
 * requested actions go down to the Animator, where the tests read them back, and events of the
 * clips come up to listeners. Nothing shows in the Animator until the app has been stepped.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/GameApp.h"
#include "units/body/UnitAnimatorController.h"

namespace {

using namespace engine;

class UnitAnimatorControllerTest : public testing::Test {
protected:
    UnitAnimatorControllerTest() {
        app.Spawn(R"({"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [20, 1, 20]},
                                     "NavMeshSurface": {"center": [0, 0, 0], "size": [20, 4, 20]}}})");
        unit = app.Spawn(R"({"components": {"NavMeshAgent": {"speed": 4}, "NavAgent": {}}, "children": [
            {"template": "templates/figures/Zombie", "components": {"UnitAnimatorController": {}}}]})");
        facade = unit->GetComponentInChildren<UnitAnimatorController>();
        animator = facade->GetComponent<Animator>();
    }

    // Runs after each test, so a logged error fails even a test whose own expectations hold.
    ~UnitAnimatorControllerTest() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    GameApp app;
    Ref<GameObject> unit;
    Ref<UnitAnimatorController> facade;
    Ref<Animator> animator;
};

TEST_F(UnitAnimatorControllerTest, FeedsTheForwardSpeedButNeverLessThanTheMinimum) {
    // The agent's speed is 4, so a velocity of 2 feeds 2 / 4 = 0.5, while -1.6 would give -0.4 and
    // is lifted to the minimum of 0.1.
    const std::pair<float, float> cases[] = {{0, 0.1f}, {2, 0.5f}, {4, 1}, {-1.6f, 0.1f}};
    for (const auto& [velocity, fed] : cases) {
        for (int frame = 0; frame < 3; ++frame) {
            // Set anew before each step, so that forward stays along z and the velocity counts in
            // full as forward speed.
            unit->SetRotation(NoRotation);
            unit->GetComponent<NavMeshAgent>()->SetVelocity({0, 0, velocity});
            app.Step();
        }
        EXPECT_NEAR(animator->GetFloat(animator->ParameterId("MoveSpeed")), fed, 0.02) << velocity;
    }
}

TEST_F(UnitAnimatorControllerTest, TheLastCallOfAFrameWins) {
    using Facade = UnitAnimatorController;
    const std::pair<void (Facade::*)(), std::string> calls[] = {
        {&Facade::Walk, "Walk"}, {&Facade::Run, "Run"},         {&Facade::Attack, "Attack"},
        {&Facade::Die, "Die"},   {&Facade::StandUp, "StandUp"}, {&Facade::Eat, "Eat"},
        {&Facade::Bite, "Bite"}, {&Facade::Idle, "Idle"}};
    for (const auto& [last, state] : calls) {
        // All eight are called first, so the last call has to override every other request of the
        // same frame.
        for (const auto& earlier : calls) (*facade.*earlier.first)();
        (*facade.*last)();
        // The second step shows that no overridden request comes through a frame late.
        for (int frame = 0; frame < 2; ++frame) {
            app.Step();
            EXPECT_EQ(animator->StateName(), state);
        }
    }
}

TEST_F(UnitAnimatorControllerTest, RelaysTheEventsOfTheClips) {
    std::vector<std::string> heard;
    facade->OnAttackMoment.Add([&] { heard.push_back("moment"); });
    facade->OnAttackEnd.Add([&] { heard.push_back("end"); });
    facade->OnDieEnd.Add([&] { heard.push_back("dead"); });

    facade->Attack();
    app.RunFor(1.5);
    facade->Die();
    app.RunFor(3);
    EXPECT_THAT(heard, testing::ElementsAre("moment", "end", "dead"));
}

}  // namespace
