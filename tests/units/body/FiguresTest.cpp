/*
 * Measures the figure templates' animations against fixed numbers: the moment at which an attack
 * strikes, and the speed at which a planted foot moves back under the body. Both tests spawn
 * figures, start an animation through its controller or a trigger, and advance the game
 * themselves.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/GameApp.h"
#include "units/body/UnitAnimatorController.h"

namespace {

using namespace engine;

Ref<Animator> SpawnFigure(const std::string& name) {
    return Assets::Load<Template>("templates/figures/" + name)->Instantiate()->GetComponent<Animator>();
}

// The sole is taken as a point 0.38 m down the shin's own axis, so it follows the bending leg.
Vec3 RightSole(const Animator& figure) {
    return figure.Owner().FindDescendant("ShinR")->WorldPose().TransformPoint({0, -0.38f, 0});
}

TEST(Figures, EveryFighterStrikesOnceHalfWayThroughItsAttack) {
    GameApp app;
    for (const std::string name : {"Zombie", "Hero", "Guard", "Gunner"}) {
        const Ref<GameObject> figure = app.Spawn(R"({"template": "templates/figures/)" + name + R"(",
            "components": {"NavMeshAgent": {}, "NavAgent": {}, "UnitAnimatorController": {}}})");
        const auto facade = figure->GetComponent<UnitAnimatorController>();
        std::vector<double> moments;
        // The start time is copied when the handler is added, just before the attack, so the
        // moments are seconds into the attack.
        facade->OnAttackMoment.Add([&, start = Time::Now()] { moments.push_back(Time::Now() - start); });

        facade->Attack();
        app.RunFor(2);
        // Exactly one strike may come in the 2 s, between 0.36 and 0.44 s.
        EXPECT_THAT(moments, testing::ElementsAre(testing::DoubleNear(0.4, 0.04))) << name;
        EXPECT_EQ(figure->GetComponent<Animator>()->StateName(), "Idle") << name;
    }
}

TEST(Figures, APlantedFootKeepsUpWithTheGround) {
    GameApp app;
    const std::tuple<std::string, std::string, float> cases[] = {
        {"Man", "Walk", 1.25f},  {"Man", "Run", 2.6f},   {"Zombie", "Walk", 1.75f},
        {"Zombie", "Run", 3.5f}, {"Guard", "Run", 3.5f}, {"Gunner", "Run", 3.5f}};
    for (const auto& [name, gait, groundSpeed] : cases) {
        const Ref<Animator> figure = SpawnFigure(name);
        figure->SetFloat(figure->ParameterId("MoveSpeed"), 1);
        figure->SetTrigger(gait);
        app.RunFor(0.5);

        // The foot is planted while it passes backwards below the hips.
        float distance = 0;
        float seconds = 0;
        for (int step = 0; step < 70; ++step) {
            const float before = RightSole(*figure).z;
            app.StepPhysics();
            const float after = RightSole(*figure).z;
            // Skips the forward swing and the ends of the stride, where the foot is not carrying
            // the figure.
            if (after >= before || std::abs(after) > 0.2f) continue;
            distance += before - after;
            seconds += Time::FixedDelta;
        }
        // The margin is 15 percent, so a walking Man passes from about 1.06 to 1.44 m/s. If no
        // step had counted, 0 / 0 would give NaN, which fails the check too.
        EXPECT_NEAR(distance / seconds, groundSpeed, 0.15f * groundSpeed) << name << gait;
    }
}

}  // namespace
