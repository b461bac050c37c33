/*
 * Drives a NavAgent from x = 8 in the yard through its two ways of moving. A move or turn towards
 * a goal is started once and keeps the agent busy until it ends, while steering sets the velocity
 * directly with each call. The tests also cover the choice of paths and the relative velocities.
 */
#include "units/Yard.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

namespace {

class NavAgentTest : public Yard {
protected:
    ObjectRef unit = app.Spawn(R"({"position": [8, 0, 0], "components": {"NavAgent": {},
        "NavMeshAgent": {"speed": 3, "acceleration": 8, "angularSpeed": 180, "stoppingDistance": 0.5}}})");
    // Taken from the unit, so it has to be declared after it.
    NavAgent& agent = *unit->GetComponent<NavAgent>();
};

TEST_F(NavAgentTest, JudgesPathsByCompletenessAndDetour) {
    // The straight way to x = 12 is 4 long, so a ratio of 1.5 allows a path of 6 and 3.5 one of
    // 14, and the way around the wall lies between. Ratio 0 sets no limit on the detour but still
    // needs a complete path. At the unit's own place the straight way is 0, and ratio 2 is
    // refused.
    const struct {
        Vec3 goal;
        float ratio;
        bool accepted;
    } cases[] = {{{12, 50, 0}, 0, true},   {{12, 0, 0}, 1.5f, false}, {{12, 0, 0}, 3.5f, true},
                 {{0, 0, 0}, 1.01f, true}, {{40, 0, 0}, 0, false},    {{8, 0, 0}, 0, true},
                 {{8, 0, 0}, 2, false}};
    for (const auto& [goal, ratio, accepted] : cases) {
        EXPECT_EQ(agent.CanMoveTo(goal, ratio), accepted) << goal.x << " with ratio " << ratio;
    }
}

TEST_F(NavAgentTest, AGoalMoveIsBusyUntilItArrives) {
    agent.MoveToPositionAsync({12, 0, 0});
    app.RunFor(1);
    EXPECT_TRUE(agent.IsMoving());
    EXPECT_NEAR(agent.RelativeVelocity(), 1, 0.1);
    TimeUntil([&] { return !agent.IsBusy(); }, 6);
    EXPECT_NEAR(glm::distance(unit->Position(), {12, 0, 0}), 0.45, 0.1);
    EXPECT_EQ(agent.RelativeVelocity(), 0);
    EXPECT_FALSE(agent.IsMoving());
}

TEST_F(NavAgentTest, AGoalMoveEndsAtOnceWhenItCannotBeMade) {
    agent.MoveToPositionAsync({40, 0, 0});
    EXPECT_FALSE(agent.IsBusy());
    agent.MoveToPositionAsync({0, 0, 0});
    // Even on an agent that is enabled already, this call leaves no move under way.
    agent.Enable(true);
    EXPECT_FALSE(agent.IsBusy());
    agent.Enable(false);
    agent.MoveToPositionAsync({0, 0, 0});
    EXPECT_FALSE(agent.IsBusy());
    // Enabling does not take up the move that was refused while the agent was off, so the unit
    // stays where it is.
    agent.Enable(true);
    app.RunFor(1);
    EXPECT_LT(glm::distance(unit->Position(), {8, 0, 0}), 0.01);
}

TEST_F(NavAgentTest, AGoalTurnEasesInAndOut) {
    app.Step();
    // Height is ignored: what is left points along z, where the unit already looks, so there is
    // nothing to turn.
    agent.TurnToDirectionAsync({0, 3, 1});
    EXPECT_FALSE(agent.IsBusy());

    agent.TurnToDirectionAsync({1, 3, 0});
    // The curve 3t^2 - 2t^3 gives about 0.175 at t = 4/15, and that share of a turn of 90 degrees
    // is about 15.8.
    app.Step(3);
    // Four of fifteen frames make 17.5% of the blend.
    EXPECT_NEAR(Angle(unit->Forward(), WorldForward), 15, 1);
    EXPECT_GT(agent.RelativeAngularVelocity(), 0);
    EXPECT_NEAR(TimeUntil([&] { return !agent.IsBusy(); }), 0.4, 0.05);
    EXPECT_LT(Angle(unit->Forward(), WorldRight), 0.1);
}

TEST_F(NavAgentTest, SteeringSpeedsUpAlongThePathAndStopsShort) {
    // At 0.4 the target is already within the stopping distance of 0.5. The empty target after it
    // must be harmless too.
    const ObjectRef target = Dummy(8, 0.4f);
    agent.MoveToTarget(target);
    agent.MoveToTarget({});
    EXPECT_FALSE(agent.IsMoving());

    target->SetPosition({12, 0, 1});
    agent.MoveToTarget(target);
    // One call adds 0.16, which is an acceleration of 8 over 0.02 seconds. With 30 more calls that
    // would make 4.96, so the speed of 3 is the cap.
    EXPECT_NEAR(glm::length(agent.Velocity()), 0.16, 1e-4);
    EXPECT_GT(agent.Velocity().z, agent.Velocity().x) << "heads for the end of the wall";
    for (int call = 0; call < 30; ++call) agent.MoveToTarget(target);
    EXPECT_NEAR(glm::length(agent.Velocity()), 3, 1e-4);

    TimeUntil(
        [&] {
            agent.MoveToTarget(target);
            return glm::distance(unit->Position(), target->Position()) < 0.5;
        },
        6);
}

TEST_F(NavAgentTest, APathOfOneCornerSteersNowhere) {
    const ObjectRef target = Dummy(8, 0);
    // Straight above the unit and farther than the stopping distance, so it is not the closeness
    // that stops it: the path has no second corner to head for.
    target->SetPosition(unit->Position() + Vec3(0, 0.9, 0));
    agent.MoveToTarget(target);
    EXPECT_TRUE(IsZero(agent.Velocity()));
    EXPECT_EQ(unit->Rotation(), NoRotation);
}

TEST_F(NavAgentTest, DirectSteeringIsLevelAndSlidesAlongWalls) {
    agent.MoveInDirection({0, 1, 0});
    EXPECT_FALSE(agent.IsMoving());
    // Without its height the direction is -z, and the full speed of 3 is there at once. The unit
    // does not turn, so after a step it goes backwards and the relative velocity is close to -1.
    agent.MoveInDirection({0, 5, -1});
    EXPECT_LT(glm::distance(agent.Velocity(), {0, 0, -3}), 1e-4);
    app.Step();
    EXPECT_LT(agent.RelativeVelocity(), -0.9);

    unit->SetPosition({9, 0, 0});
    // The wall takes the x part. What is left runs along z at the full 3, not at the 2.1 that the
    // diagonal alone would give it.
    agent.MoveInDirection({1, 0, 1});
    EXPECT_LT(glm::distance(agent.Velocity(), {0, 0, 3}), 0.2);
}

TEST_F(NavAgentTest, RelativeVelocitiesAreZeroWhenNothingIsPossible) {
    app.Step();
    // With no time passing and a speed of 0, both ratios would divide by zero. NaN equals nothing,
    // so comparing with 0 catches that as well.
    Time::SetScale(0);
    agent.SetSpeed(0);
    unit->SetRotation(FromEuler({0, 90, 0}));
    app.Step();
    EXPECT_EQ(agent.RelativeVelocity(), 0);
    EXPECT_EQ(agent.RelativeAngularVelocity(), 0);
}

}  // namespace
