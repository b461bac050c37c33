/*
 * Runs flow graphs written as JSON and checks which node is current and which global events are
 * raised. A test writes the graph, spawns a controller that starts it, and then raises events,
 * which move the flow from screen to screen, through portals or through nodes that raise further
 * events. The fixture records the events in order, so handling one twice shows up as well as
 * missing it. The last test covers mistakes in the graph itself.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/flow/FlowController.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "support/GameApp.h"

using namespace engine;
using namespace Kelvane::Systems::GlobalEvents;
using enum GlobalEventType;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Flow : public testing::Test {
protected:
    Flow() {
        const auto events = app.SpawnWith<GlobalEventsSystem>();
        // The event system is initialised by a task, so a frame is run before anyone subscribes.
        events->StartTask(events->InitializeAsync());
        app.Step();
        // Subscribed before any controller exists, so the record also covers events raised while a
        // flow starts.
        events->SubscribeToAll([this](GlobalEventType type) { raised.push_back(type); });
    }

    /// The flow starts in the node "A".
    void Write(const std::string& nodes, const std::string& path = "Flow") {
        app.WriteData(
            path, R"({"class": "FlowGraph", "nodes": [{"class": "StartNode", "name": "Start", "to": "A"},)" +
                      nodes + "]}");
    }

    void Run() {
        controller = app.Spawn(R"({"components": {"FlowController": {"graph": "Flow"}}})")
                         ->GetComponent<FlowController>();
        app.Step();
    }

    // Loading the path again yields the graph that the controller is running, not a fresh copy,
    // which is why its current node can be read here.
    static std::string Current() { return Assets::Load<FlowGraph>("Flow")->Current()->Name(); }

    // Reads the node right after the event, without a frame in between, so the flow has to move
    // during the call.
    static std::string After(GlobalEventType type) {
        GlobalEventsSystem::Instance()->Invoke(type);
        return Current();
    }

    GameApp app;
    Ref<FlowController> controller;
    std::vector<GlobalEventType> raised;
};

TEST_F(Flow, AScreenFollowsItsFirstConnectedMatchOnlyWhileItIsCurrent) {
    // On Victory the first output is passed over for its trigger and the second because it leads
    // nowhere. The third is taken, and the fourth comes too late. B's output is written with
    // numbers, which are read as well as names.
    Write(R"({"class": "ScreenNode", "name": "A", "outputs": [
            {"trigger": "ButtonClick", "GlobalEvent": "Victory", "to": "C"},
            {"trigger": "GlobalEvent", "GlobalEvent": "Victory"},
            {"trigger": "GlobalEvent", "GlobalEvent": "Victory", "to": "B"},
            {"trigger": "GlobalEvent", "GlobalEvent": "Victory", "to": "C"},
            {"trigger": "GlobalEvent", "GlobalEvent": "SkipLevel", "to": "C"}]},
        {"class": "ScreenNode", "name": "B", "outputs": [{"trigger": 5, "GlobalEvent": -2059348101, "to": "A"}]},
        {"class": "ScreenNode", "name": "C"})");
    Run();
    EXPECT_EQ(After(Defeat), "A");
    EXPECT_EQ(After(Victory), "B");
    // A's output for SkipLevel no longer counts once B is current.
    EXPECT_EQ(After(SkipLevel), "B");
    EXPECT_EQ(After(Defeat), "A");

    controller->SetEnabled(false);
    // A disabled controller ignores events but keeps its place, so the flow goes on from A when it
    // is enabled again.
    EXPECT_EQ(After(SkipLevel), "A");
    controller->SetEnabled(true);
    EXPECT_EQ(After(SkipLevel), "C");
}

TEST_F(Flow, EachEventIsHandledOnceHoweverManyControllersCameBefore) {
    // Victory leads from A to B, which raises SkipLevel and passes on through "Silent", a node
    // without an event, back to A. Defeat enters the same path at B through the portal.
    Write(
        R"({"class": "ScreenNode", "name": "A", "outputs": [{"trigger": "GlobalEvent", "GlobalEvent": "Victory", "to": "B"}]},
        {"class": "GlobalEventPortalNode", "name": "Portal", "m_globalEventType": "Defeat", "to": "B"},
        {"class": "GlobalEventNode", "name": "B", "GlobalEventType": "SkipLevel", "to": "Silent"},
        {"class": "GlobalEventNode", "name": "Silent", "to": "A"})");
    // A subscription left behind by an earlier controller would raise SkipLevel more than once in
    // a later round.
    for (int scene = 0; scene < 3; ++scene) {
        Run();
        raised.clear();
        EXPECT_EQ(After(Victory), "A");
        EXPECT_EQ(After(Defeat), "A");
        controller->Owner().DestroyNow();
        // With the controller gone the portal must not react, so this Defeat is recorded without a
        // SkipLevel after it.
        GlobalEventsSystem::Instance()->Invoke(Defeat);
        EXPECT_THAT(raised, ElementsAre(Victory, SkipLevel, Defeat, SkipLevel, Defeat));
    }
}

TEST_F(Flow, ADelayCountsGameTime) {
    Write(
        R"({"class": "ScreenNode", "name": "A", "outputs": [{"trigger": "TimeDelay", "delay": 1, "to": "B"}]},
        {"class": "ScreenNode", "name": "B"})");
    Run();
    Time::SetScale(0);
    // These frames pass while game time stands still. If they counted, the delay of one second
    // would be over long before the check for A.
    app.Step(60);
    Time::SetScale(1);
    app.Step(28);
    EXPECT_EQ(Current(), "A");
    app.Step(4);
    EXPECT_EQ(Current(), "B");
}

TEST_F(Flow, APortalPullsTheFlowAndSwitchesBack) {
    // The portal is entered in two ways. Its event pulls the flow from A to "Ad" and notes A, and
    // the link from "Ad" back to the portal then returns to the noted node instead of following
    // "to".
    Write(R"({"class": "ScreenNode", "name": "A"},
        {"class": "GlobalEventPortalNode", "name": "Portal", "m_globalEventType": "RewardedStart",
         "SwitchBackMode": true, "to": "Ad"},
        {"class": "ScreenNode", "name": "Ad", "outputs": [{"trigger": "GlobalEvent", "GlobalEvent": "RewardedWatched", "to": "Portal"}]})");
    Run();
    EXPECT_EQ(After(RewardedStart), "Ad");
    EXPECT_EQ(After(RewardedWatched), "A");
    controller->SetEnabled(false);
    EXPECT_EQ(After(RewardedStart), "A");
}

TEST_F(Flow, APortalForgetsWhereItWasPulledFromWhenItsGraphStops) {
    Write(
        R"({"class": "ScreenNode", "name": "A", "outputs": [{"trigger": "GlobalEvent", "GlobalEvent": "Victory", "to": "Portal"}]},
        {"class": "GlobalEventPortalNode", "name": "Portal", "m_globalEventType": "RewardedStart",
         "SwitchBackMode": true, "to": "Ad"},
        {"class": "ScreenNode", "name": "Ad"})");
    Run();
    EXPECT_EQ(After(RewardedStart), "Ad");
    controller->Owner().DestroyNow();
    Run();
    // Here the portal is entered by a link and not by its event. With A still noted from the first
    // run it would switch back to A, but with nothing noted it follows "to".
    EXPECT_EQ(After(Victory), "Ad") << "the next scene's flow is not sent back to the last one's screen";
}

TEST_F(Flow, AnEventNodeFollowsItsOutputEvenAfterAPortalTookItsEvent) {
    // Entering A raises Victory, and while that call is still running the portal moves the flow to
    // "Pulled", which raises Defeat and has no output. When the call returns, A still follows its
    // own output, so the flow ends in "Own".
    Write(R"({"class": "GlobalEventNode", "name": "A", "GlobalEventType": "Victory", "to": "Own"},
        {"class": "GlobalEventPortalNode", "name": "Portal", "m_globalEventType": "Victory", "to": "Pulled"},
        {"class": "GlobalEventNode", "name": "Pulled", "GlobalEventType": "Defeat"},
        {"class": "ScreenNode", "name": "Own"})");
    Run();
    EXPECT_THAT(raised, ElementsAre(Victory, Defeat));
    EXPECT_EQ(Current(), "Own");
}

TEST_F(Flow, ACircleEndsInOneError) {
    // The circle closes twice, through A's own output and through the portal that answers A's
    // event. It has to be broken off and reported once, not once for each nested round.
    Write(R"({"class": "GlobalEventNode", "name": "A", "GlobalEventType": "Victory", "to": "A"},
        {"class": "GlobalEventPortalNode", "name": "Portal", "m_globalEventType": "Victory", "to": "A"})");
    Run();
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("runs in a circle")));
}

TEST_F(Flow, MistakesInTheGraphAreNamed) {
    // The start node written by the fixture always leads to "A", so the first case fails by having
    // no such node, and the third because its own start node is the second in the graph.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"class": "ScreenNode", "name": "B"})", "there is no node \"A\""},
        {R"({"class": "ScreenNode", "name": "A"}, {"class": "ScreenNode", "name": "A"})",
         "a name of its own"},
        {R"({"class": "StartNode", "name": "A"})", "a second StartNode"},
    };
    int count = 0;
    for (const auto& [nodes, message] : cases) {
        // A new path for each case keeps one graph from standing in for another.
        const std::string path = fmt::format("Bad{}", ++count);
        Write(nodes, path);
        EXPECT_THAT([&] { Assets::Load<FlowGraph>(path); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }

    Write(
        R"({"class": "ScreenNode", "name": "A", "views": ["Menu"], "outputs": [{"button": "Go", "to": "A"}]})");
    Run();
    std::vector<std::string> findings;
    // A view or button that does not exist does not keep the graph from loading or running. It is
    // found by this check, with the view named before the button.
    controller->Check(findings);
    EXPECT_THAT(findings, ElementsAre(HasSubstr("no view \"Menu\""), HasSubstr("no button \"Go\"")));
}

}  // namespace
