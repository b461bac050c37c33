/*
 * Runs shipped units and small hand-written scenes on Yard's floor and checks what states do over
 * time: when they end, where the unit walks and what remains afterwards. Many tests use PlaceIn,
 * which holds a unit in one state, so that its AiStateExit is heard but leads nowhere; others let
 * the shipped graphs run. The data checks load templates and read their findings without making
 * objects.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "units/Yard.h"
#include "units/ai/AiRoute.h"
#include "units/body/Ragdoll.h"
#include "units/combat/TargetsRadar.h"
#include "units/navigation/NavAgent.h"

using namespace engine;
using enum AiTriggerType;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Leave relies on PlaceIn, which leads AiDisabled to AiStatePrevious: there is no previous state,
// so switching the graph off makes the unit exit its state instead of just dropping it.
class AiStatesTest : public Yard {
protected:
    /// Leaves the state of a unit made by `PlaceIn`.
    static void Leave(ObjectRef unit) { unit->GetComponent<AiGraph>()->Disable(); }
};

TEST_F(AiStatesTest, TimedStatesEndOnTimeUnlessLeftEarlier) {
    // AiStateEat ends a second later than its duration says, hence 3.2 for 2.2. The tolerance of
    // 0.08 s used below is a little over two frames.
    const struct {
        const char* state;
        const char* fields;
        double seconds;
    } cases[] = {{"AiStateInactive", R"("inactiveDuration": 0.5)", 0.5},
                 {"AiStateBite", R"("duration": 2)", 2},
                 {"AiStateEat", R"("duration": 2.2)", 3.2}};
    for (const auto& [state, fields, seconds] : cases) {
        SCOPED_TRACE(state);
        Listen(PlaceIn(state, "Zombie", fields));
        EXPECT_NEAR(TimeUntilHeard(AiStateExit), seconds, 0.08);

        // The early unit is watched for the full length after it left, so an exit that was only
        // postponed would show. The first unit is still heard as well and must not raise a second
        // one.
        heard.clear();
        const ObjectRef early = PlaceIn(state, "Zombie", fields);
        Listen(early);
        app.RunFor(0.3);
        Leave(early);
        app.RunFor(seconds);
        EXPECT_THAT(heard, testing::IsEmpty());
    }
}

TEST_F(AiStatesTest, AnEaterTiltsItsModelAndSnapsUprightWhenDisturbed) {
    const ObjectRef zombie = PlaceIn("AiStateEat", "Zombie", R"("duration": 2.2, "animationFixDuration": 1)");
    const ObjectRef model = zombie->FindDescendant("Model");
    // The model is still upright at 0.9 s and fully tilted at 2.4 s. The state would run to about
    // 3.2 s, so the return to upright is due to Leave.
    app.RunFor(0.9);
    EXPECT_NEAR(ToEuler(model->LocalRotation()).x, 0, 0.01);
    app.RunFor(1.5);
    EXPECT_NEAR(ToEuler(model->LocalRotation()).x, -30, 0.01);
    Leave(zombie);
    app.Step();
    EXPECT_NEAR(ToEuler(model->LocalRotation()).x, 0, 0.01);
}

TEST_F(AiStatesTest, APatrolStaysNearItsPostAtAReducedSpeed) {
    const ObjectRef man =
        PlaceIn("AiStatePatrol", "Man", R"("patrolRadius": 3, "idleTimeRange": [0, 0], "signRadius": 5)");
    NavAgent& agent = *man->GetComponent<NavAgent>();
    // Read while patrolling, so it is already the reduced speed; leaving must double it, which
    // makes the ratio one half.
    const float patrolSpeed = agent.Speed();
    EXPECT_EQ(man->GetComponentInChildren<TargetsRadar>()->Radius(), 5);

    float walked = 0;
    // 450 frames are 15 s, and the limit of 3.1 is the patrol radius with 0.1 m to spare.
    for (int frame = 0; frame < 450; ++frame) {
        const Vec3 before = man->Position();
        app.Step();
        walked += glm::distance(before, man->Position());
        ASSERT_LT(glm::length(man->Position()), 3.1);
    }
    EXPECT_GT(walked, 10);
    TimeUntil([&] { return agent.IsBusy(); });
    Leave(man);
    EXPECT_FLOAT_EQ(agent.Speed(), patrolSpeed * 2);
    EXPECT_FALSE(agent.IsBusy());
}

TEST_F(AiStatesTest, UnitsWithNowhereToGoTurnOnTheSpot) {
    for (const auto& [state, fields] : {std::pair("AiStatePatrol", R"("idleTimeRange": [1, 1])"),
                                        std::pair("AiStateIdleZombie", R"("delayRange": [1, 1])")}) {
        const ObjectRef unit = PlaceIn(state, "Zombie", fields);
        // Equal bounds leave only a wait of 1 s; the other 0.05 s is for the turn to begin to
        // show.
        EXPECT_NEAR(TimeUntil([&] { return Angle(unit->Forward(), WorldForward) > 0.1; }), 1.05, 0.08);
        app.RunFor(3);
        EXPECT_LT(glm::length(unit->Position()), 0.01);
        EXPECT_LT(Angle(unit->Up(), WorldUp), 0.1);
        unit->DestroyNow();
    }
}

TEST_F(AiStatesTest, ARouteIsWalkedInOrderFromThePointAfterTheNearest) {
    const ObjectRef walk = app.Spawn(
        R"({"template": "templates/units/WalkingMan", "overrides": {"Man": {"position": [2, 0, -1.2]}}})");
    const ObjectRef man = walk->FindDescendant("Man");
    std::string visited;
    TimeUntil([&] {
        for (const ObjectRef& point : walk->FindDescendant("Route")->Children()) {
            const bool there = glm::distance(point->Position(), man->Position()) < 0.6;
            // He stays within 0.6 m of a point for several frames, so a name is added only when it
            // differs from the last. The names are single letters, so the length counts the
            // points.
            if (there && !visited.ends_with(point->Name())) visited += point->Name();
        }
        return visited.size() == 6;
    });
    EXPECT_EQ(visited, "BCDABC");
}

TEST_F(AiStatesTest, ARouteCollectsItsActivePointsDepthFirst) {
    const ObjectRef object = app.Spawn(R"({"components": {"AiRoute": {}}, "children": [
        {"name": "A", "position": [1, 0, 0], "children": [{"name": "B", "position": [-2, 0, 0]}]},
        {"name": "Off", "active": false}, {"name": "C", "position": [0, 0, 5]}]})");
    const AiRoute& route = *object->GetComponent<AiRoute>();
    std::string names;
    // The object itself is not a point, and asking for the one after it yields the first; after C
    // the walk wraps to A. The inactive Off is left out.
    for (ObjectRef point = object; names.size() < 4; names += point->Name())
        point = route.GetNextPoint(point);
    EXPECT_EQ(names, "ABCA");
    // B's position is relative to A, so both stand 1 m from the origin and the earlier one wins.
    EXPECT_EQ(route.GetNearestPoint(Vec3(0))->Name(), "A");
}

TEST_F(AiStatesTest, ARouteOutOfReachDoesNotHangTheFrame) {
    // The route lies far off the floor, whose edge is at 15 m, and no pause separates the
    // attempts, so a state that tried point after point within one frame would never let RunFor
    // return.
    const ObjectRef walk = app.Spawn(R"({"template": "templates/units/WalkingMan", "overrides": {
        "Route": {"position": [90, 0, 0]}, "Man": {"components": {"AiStateRoute": {"idleTimeRange": [0, 0]}}}}})");
    app.RunFor(1);
    EXPECT_EQ(StateOf(walk->FindDescendant("Man")), "AiStateRoute");
}

TEST_F(AiStatesTest, UnusableWalksAreFoundInTheData) {
    app.WriteData(
        "Stuck",
        R"({"template": "templates/units/Man", "children": [{"name": "Route", "components": {"AiRoute": {}}}],
        "components": {"AiStatePatrol": {"speedRatio": 0}, "AiStateRoute": {"speedRatio": 0, "aiRoute": "Route"}}})");
    // Both states have a speedRatio of 0, and the AiRoute that aiRoute names has no points.
    std::vector<std::string> findings;
    Assets::Get().LoadAny("Stuck").Check(findings);
    EXPECT_THAT(findings,
                ElementsAre(HasSubstr("speedRatio"), HasSubstr("speedRatio"), HasSubstr("aiRoute")));
}

TEST_F(AiStatesTest, PartsThatFightersAndObserversLackAreFoundInTheData) {
    app.WriteData("Loose", R"({"components": {"NavMeshAgent": {}, "NavAgent": {}, "AiTriggers": {},
        "AiStateAny": {}, "AiStatePrevious": {}, "AiGraph": {}, "AiStateChase": {}, "AiStateAttack": {},
        "AiStateEat": {}, "AiObserverKill": {}}, "children": [{"components": {"AiObserverRange": {}}}]})");
    app.WriteData("Stray", R"({"components": {"AiObserverAlert": {}},
        "children": [{"template": "templates/figures/Zombie", "components": {"UnitAnimatorController": {}}}]})");
    std::vector<std::string> findings;
    // Both calls append to one list, so the order matters: seven findings from Loose, then three
    // from Stray.
    Assets::Get().LoadAny("Loose").Check(findings);
    Assets::Get().LoadAny("Stray").Check(findings);
    EXPECT_THAT(findings, ElementsAre(HasSubstr("(AiStateChase): the graph's radiusRadarEnter"),
                                      HasSubstr("(AiStateAttack): the graph's radiusRadarEnter"),
                                      HasSubstr("(AiStateAttack): the graph's radiusRadarExit"),
                                      HasSubstr("(AiStateAttack): there is no AttackController"),
                                      HasSubstr("(AiStateEat): there is no AttackController"),
                                      HasSubstr("(AiObserverKill): there is no AttackController"),
                                      HasSubstr("(AiObserverRange): there is no TargetsRadar"),
                                      HasSubstr("(AiObserverAlert): there is no AiTriggers"),
                                      HasSubstr("(AiObserverAlert): there is no Hitpoints"),
                                      HasSubstr("(UnitAnimatorController): there is no NavAgent")));
}

TEST_F(AiStatesTest, AnEscapeRoundsItsDashesUp) {
    const ObjectRef man =
        PlaceIn("AiStateEscape", "Man", R"("runCounts": [2.3, 2.3], "escapeRadius": [3, 3])");
    Listen(man);
    float run = 0;
    Vec3 last = man->Position();
    TimeUntil([&] {
        run += glm::distance(std::exchange(last, man->Position()), man->Position());
        return !heard.empty();
    });
    // The agent stops short of each goal by its stopping distance, and a count of 2.3 becomes 3
    // such dashes.
    const float dash = 3 - man->GetComponent<NavMeshAgent>()->stoppingDistance;
    EXPECT_NEAR(run, 3 * dash, 0.5);
    EXPECT_THAT(heard, ElementsAre(AiStateExit));
}

TEST_F(AiStatesTest, ADashOutlastsTheEscape) {
    const ObjectRef man = PlaceIn("AiStateEscape", "Man", R"("escapeRadius": [3, 3])");
    // The state is left at once, yet the dash it ordered runs to its end. No further one may
    // start, so the position must then stay exactly the same.
    Leave(man);
    EXPECT_GT(TimeUntil([&] { return !man->GetComponent<NavAgent>()->IsBusy(); }), 0.5);
    const Vec3 end = man->Position();
    app.RunFor(1);
    EXPECT_EQ(man->Position(), end);
}

TEST_F(AiStatesTest, AChaseFollowsItsFirstTargetUntilThatIsGone) {
    const ObjectRef guard = Place("Guard", 0, 0);
    const ObjectRef first = Dummy(0, 3.5f, 1, "Zombie", "Zombie");
    TimeUntil([&] { return StateOf(guard) == "AiStateChase"; }, 0.2);
    // Keeps the guard in the chase whatever else it hears, so only the choice of target is tested.
    guard->GetComponent<AiGraph>()->TransitionsDisable();
    Listen(guard);
    // Nearer to the guard than the first, which moves off to z = 8; passing z = 7 shows that the
    // guard did not switch.
    Dummy(0, -1, 1, "Zombie", "Zombie");
    first->SetPosition({0, 0, 8});
    TimeUntil([&] { return guard->Position().z > 7; }, 4);
    first->DestroyNow();
    // Leaves room for one frame of 1/30 s, not for two.
    EXPECT_LT(TimeUntilHeard(AiStateExit), 0.05);
}

TEST_F(AiStatesTest, AnAttackWithoutTargetsEndsAtTheSecondStep) {
    Listen(PlaceIn("AiStateAttack", "Zombie", ""));
    // One physics step per frame, so that the first and the second can be told apart.
    app.StepPhysics();
    EXPECT_THAT(heard, testing::IsEmpty());
    app.StepPhysics();
    EXPECT_THAT(heard, ElementsAre(AiStateExit));
}

TEST_F(AiStatesTest, TheDeadLeaveTheFight) {
    const ObjectRef zombie = Place("Zombie", 0, 0);
    zombie->GetComponent<Hitpoints>()->TakeDamage(100, {});
    // No frame has run yet, so these changes must happen within TakeDamage itself. Only the
    // removal of the body takes time.
    EXPECT_EQ(zombie->Layer(), Layers::Named("DeadUnit"));
    EXPECT_EQ(zombie->FindDescendant("Hips")->Layer(), Layers::Named("Bones"));
    EXPECT_FALSE(zombie->GetComponentInChildren<TargetsRadar>());
    EXPECT_FALSE(zombie->GetComponent<NavMeshAgent>()->Enabled());
    TimeUntil([&] { return !zombie; }, 3);
}

TEST_F(AiStatesTest, AMutantIsReplacedInPlaceWhateverItHearsMeanwhile) {
    const ObjectRef man =
        Place("Man", 3, 4, R"("AiStateMutation": {"mutationDuration": 2.5, "standUpDuration": 2})");
    man->SetRotation(FromEuler({0, 90, 0}));
    man->GetComponent<Hitpoints>()->TakeDamage(100, {});
    man->GetComponent<AiTriggers>()->InvokeTrigger(Alert);
    // 2.5 s of mutation and 2 s of standing up make 4.5; the window reaches from 4.48 to 4.72 s.
    EXPECT_NEAR(TimeUntil([&] { return !man; }), 4.6, 0.12);

    const std::vector<ObjectRef> zombies = World::FindWithTag("Zombie");
    ASSERT_EQ(zombies.size(), 1u);
    EXPECT_LT(glm::distance(zombies[0]->Position(), {3, 0, 4}), 0.01);
    EXPECT_LT(Angle(zombies[0]->Forward(), WorldRight), 0.1);
}

TEST_F(AiStatesTest, LeavingAMutationCancelsIt) {
    const ObjectRef man = PlaceIn("AiStateMutation", "Man", R"("OnDieFX": [])");
    app.RunFor(3);
    Leave(man);
    app.RunFor(3);
    // Still there, so the mutation had not finished when it was left at 3 s.
    EXPECT_TRUE(man);
    EXPECT_THAT(World::FindWithTag("Zombie"), testing::IsEmpty());
}

TEST_F(AiStatesTest, ALaunchedZombieStartsAnOutbreak) {
    const ObjectRef victim = Place("Woman", 0, 6);
    const ObjectRef launched =
        app.Spawn(R"({"template": "templates/units/Projectile", "position": [0, 1.5, -8]})");
    EXPECT_EQ(launched->Position().y, 1.5);
    launched->GetComponentInChildren<Ragdoll>()->AddForce({0, 4, 6});

    std::vector<std::string> states;
    TimeUntil([&] {
        // Only changes are noted, so the list holds five states in turn however many frames each
        // lasts.
        if (states.empty() || states.back() != StateOf(launched)) states.push_back(StateOf(launched));
        return states.size() == 5;
    });
    EXPECT_THAT(states, ElementsAre("AiStateFly", "AiStateAttack", "AiStateEat", "AiStateAttack",
                                    "AiStateIdleZombie"));

    // With the first zombie gone, only the victim's successor is left to kill the next man, who
    // stands behind the wall at x = 10.
    launched->DestroyNow();
    TimeUntil([&] { return !victim; });
    const ObjectRef next = Place("Man", 12, 0);
    TimeUntil([&] { return HpOf(next) == 0; });
}

}  // namespace
