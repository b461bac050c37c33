/*
 * Walks agents over a small level with a wall and a block, and checks paths, steering, crowding
 * and the loss of the mesh. The fixture spawns the level anew for each test and fails any test
 * that leaves an error in the app. Most tests give an agent a goal or a velocity, step the app and
 * compare positions in metres. The walker is listed in the level before the surface, so it also
 * covers an agent that is there first.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavMeshAgent.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

/// A floor of 20 x 20 m. A wall along x = 0 leaves a gap beyond z = 5, and a big hollow block stands askew.
constexpr const char* Level = R"({"children": [
    {"name": "Early", "position": [-4, 0, 0], "components": {"NavMeshAgent": {"stoppingDistance": 0.1, "angularSpeed": 720}}},
    {"name": "Surface", "components": {"NavMeshSurface": {}}},
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
    {"position": [0, 0.5, -2.5], "components": {"BoxCollider": {"size": [1, 1, 15]}}},
    {"position": [6, 1.5, -6], "rotation": [0, 30, 0], "components": {"BoxCollider": {"size": [4, 4, 4]}}}
]})";

class NavigationTest : public testing::Test {
protected:
    Ref<NavMeshAgent> AddAgent(Vec3 at) {
        // Doubled braces come out as single ones in the JSON; the single pairs take the
        // coordinates.
        return app
            .Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"NavMeshAgent": {{}}}}}})",
                               at.x, at.y, at.z))
            ->GetComponent<NavMeshAgent>();
    }

    void TearDown() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    TestApp app;
    // Members are initialized in the order they are declared: the app has to come before the
    // level, and the level before the walker found in it.
    Ref<GameObject> level = app.Spawn(Level);
    Ref<GameObject> walker = level->FindDescendant("Early");
    Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>();
};

TEST_F(NavigationTest, WalksAroundAWallOnTheGroundFacingItsWay) {
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    // The straight line is 8 m. Through the gap at z = 5 it is about 6.4 m on either side, 12.8 in
    // all.
    EXPECT_GT(agent->RemainingDistance(), 12);

    EXPECT_TRUE(app.RunUntil(
        [&] {
            const Vec3 at = walker->Position();
            EXPECT_NEAR(at.y, 0, 0.005);
            // The wall itself ends at x = 0.5 and z = 5; the rest is the distance the agent's
            // centre has to keep.
            EXPECT_FALSE(std::abs(at.x) < 0.7 && at.z < 5.1) << "inside the wall";
            // The heading is compared only at walking speed, as it may lag while the agent starts
            // or brakes.
            if (glm::length(agent->Velocity()) > 2) {
                EXPECT_LT(Angle(walker->Forward(), agent->Velocity()), 10);
            }
            return agent->RemainingDistance() <= 0.1;
        },
        8));
    app.RunFor(1);
    EXPECT_LT(glm::distance(walker->Position(), {4, 0, 0}), 0.2);
    EXPECT_TRUE(IsZero(agent->Velocity()));
}

TEST_F(NavigationTest, TellsWhichGoalsCanBeReached) {
    const struct {
        Vec3 goal;
        NavPathStatus status;
    } cases[] = {{{-4, 0, 8}, NavPathStatus::Complete},
                 {{-0.6, 0, 0}, NavPathStatus::Complete},  // against the wall
                 {{6, 0, -6}, NavPathStatus::Partial},     // inside the block
                 {{-30, 0, 0}, NavPathStatus::Partial}};
    // Used again for every goal, so each calculation has to replace the earlier result.
    NavPath path;
    for (const auto& [goal, status] : cases) {
        ASSERT_TRUE(agent->CalculatePath(goal, path));
        EXPECT_EQ(path.status, status) << goal.x << ", " << goal.z;
    }
    ASSERT_TRUE(agent->CalculatePath(walker->Position(), path));
    EXPECT_EQ(path.corners.size(), 1u);
    // Calculating a path must not set the agent walking.
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, RaysStopAtEdges) {
    EXPECT_FALSE(agent->Raycast({-4, 0, 8}));
    // The wall's face looks along x, and the sign of the normal is left open.
    const std::optional<Vec3> normal = agent->Raycast({4, 0, 0});
    ASSERT_TRUE(normal);
    EXPECT_NEAR(std::abs(normal->x), 1, 0.01);
}

TEST_F(NavigationTest, SetVelocityReadsBackHoldsWhileRenewedAndBrakesAfterwards) {
    // Thirty frames at 2 m/s lead to z = 2, so a frame lasts about a thirtieth of a second.
    for (int frame = 0; frame < 30; ++frame) {
        agent->SetVelocity({0, 0, 2});
        EXPECT_EQ(agent->Velocity(), Vec3(0, 0, 2));
        app.Step();
    }
    EXPECT_NEAR(walker->Position().z, 2, 0.15);
    app.Step();
    // One frame without renewal takes off about 0.3. At that rate the agent stands after seven
    // frames, some 0.2 m further on.
    EXPECT_NEAR(agent->Velocity().z, 1.7, 0.15);
    app.RunFor(0.5);
    EXPECT_TRUE(IsZero(agent->Velocity()));
    EXPECT_LT(walker->Position().z, 2.4);
}

TEST_F(NavigationTest, NobodyIsStrandedOffTheFloor) {
    // On top of the block, inside it, on top of the wall and far beyond the floor. Each agent must
    // be on the floor right after spawning, before any step.
    for (const Vec3 at : {Vec3(6, 3.5, -6), Vec3(6, 0, -6), Vec3(0, 1, 0), Vec3(40, 0, 0)}) {
        const Ref<NavMeshAgent> late = AddAgent(at);
        EXPECT_NEAR(late->Owner().Position().y, 0, 0.005);
        late->SetDestination({-8, 0, -8});
        EXPECT_EQ(late->PathStatus(), NavPathStatus::Complete) << at.x << ", " << at.y;
    }
    // Lifted 2 m by hand, the agent drops back to the floor at the same x and z.
    walker->SetPosition({5, 2, 5});
    app.Step();
    EXPECT_LT(glm::distance(walker->Position(), {5, 0, 5}), 0.01);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndDoNotStack) {
    // The two swap places along one line and so meet head-on.
    const Ref<NavMeshAgent> oncoming = AddAgent({-4, 0, 6});
    agent->SetDestination({-4, 0, 6});
    oncoming->SetDestination({-4, 0, 0});
    EXPECT_TRUE(app.RunUntil(
        [&] {
            EXPECT_GT(glm::distance(walker->Position(), oncoming->Owner().Position()), 0.5);
            return agent->RemainingDistance() < 0.2 && oncoming->RemainingDistance() < 0.2;
        },
        6));

    // Two agents on the very same point have no direction in which to part, yet must do so within
    // a second.
    const Ref<NavMeshAgent> first = AddAgent({5, 0, 5});
    const Ref<NavMeshAgent> second = AddAgent({5, 0, 5});
    app.RunFor(1);
    EXPECT_GT(glm::distance(first->Owner().Position(), second->Owner().Position()), 0.55);
}

TEST_F(NavigationTest, AStandingAgentGivesWayToAWalkerWithoutGlidingOff) {
    // The walker is steered straight at it, as a chaser is.
    const Ref<NavMeshAgent> stander = AddAgent({-4, 0, 3});
    float fastest = 0;
    Vec3 last = stander->Owner().Position();
    for (int frame = 0; frame < 90; ++frame) {
        agent->SetVelocity(Normalized(stander->Owner().Position() - walker->Position()) * 3.5f);
        app.Step();
        const Vec3 now = stander->Owner().Position();
        // The exchange hands back the previous position while storing the new one, so this is the
        // distance of one frame over its duration.
        fastest = std::max(fastest,
                           glm::distance(now, std::exchange(last, now)) / static_cast<float>(Time::Delta()));
    }
    EXPECT_GT(glm::distance(stander->Owner().Position(), {-4, 0, 3}), 0.3);
    EXPECT_LE(fastest, 0.51);
}

TEST_F(NavigationTest, AgentsOutliveTheMeshAndStepOntoTheNext) {
    agent->SetDestination({4, 0, 0});
    const Ref<GameObject> surface = level->FindDescendant("Surface");
    surface->SetActive(false);
    // Checked without a step in between: the mesh is gone at once, and the path with it.
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination({4, 0, 0}));
    app.Step();

    surface->SetActive(true);
    EXPECT_TRUE(agent->SetDestination({4, 0, 0}));
}

TEST(NavMeshSurfaceTest, ReportsAMissingFloor) {
    TestApp app;
    app.SpawnWith<NavMeshAgent>();
    app.Spawn(R"({"components": {"NavMeshSurface": {}}})");
    app.Step();
    // Exactly one error is expected, so the agent without a mesh must not add its own.
    EXPECT_THAT(app.Errors(), testing::ElementsAre(testing::HasSubstr("no floor")));
}

}  // namespace
