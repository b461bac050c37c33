/*
 * Checks how a unit's state graph reacts to triggers, using three probe states that note the calls
 * they get in one shared list. Build makes the unit and empties that list, and After sends a
 * trigger through the unit's bus and returns the state it ends in. The graph reacts inside the
 * sender's call, so no frames need to run.
 */
#include "units/Yard.h"
#include "units/ai/AiAgent.h"

using namespace engine;
using enum AiTriggerType;
using testing::ElementsAre;

namespace {

std::vector<std::string> calls;

/// Notes what the graph does with it. One that `leavesAtOnce` raises its exit inside its entry.
class Probe : public AiState {
public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Base<AiState>();
        type.Field("leavesAtOnce", &Probe::leavesAtOnce);
    }

    void Init() override {
        OnStateEnterFX.Add([this] { Note("enterFx"); });
        OnStateExitFX.Add([this] { Note("exitFx"); });
    }
    void Deinit() override { Note("deinit"); }
    void OnStateEnter(Ref<AiState> previous) override {
        Note("enter from " + NameOf(previous));
        if (leavesAtOnce) RaiseExit();
    }
    void OnStateExit(Ref<AiState> next) override { Note("exit to " + NameOf(next)); }

private:
    static std::string NameOf(Ref<AiState> state) { return state ? state->Type().name : "none"; }
    void Note(const std::string& what) { calls.push_back(Type().name + " " + what); }

    bool leavesAtOnce = false;
};

class A final : public Probe {};
class B final : public Probe {};
class C final : public Probe {};

class AiGraphTest : public Yard {
protected:
    /// Starts in A. From any state `Die` leads to C and `Bite` back; `nodes` are the other nodes.
    void Build(std::string_view nodes, std::string_view fieldsOfB = "", std::string_view fieldsOfC = "") {
        // The JSON below names these classes, so they must be registered first.
        app.Register<A, B, C>();
        unit = Place("base/Unit", 0, 0,
                     fmt::format(R"("A": {{}}, "B": {{{}}}, "C": {{{}}}, "AiGraph": {{"aiNodes": [
            {{"state": ":AiStateAny", "transitions": [{{"trigger": "AiEnabled", "state": ":A"}},
                {{"trigger": "Die", "state": ":C"}}, {{"trigger": "Bite", "state": ":AiStatePrevious"}}]}}, {}]}})",
                                 fieldsOfB, fieldsOfC, nodes));
        calls.clear();
    }

    std::string After(AiTriggerType trigger) {
        unit->GetComponent<AiTriggers>()->InvokeTrigger(trigger);
        return StateOf(unit);
    }

    static constexpr const char* AlertLeadsToB =
        R"({"state": ":A", "transitions": [{"trigger": "Alert", "state": ":B"}]})";

    ObjectRef unit;
};

TEST(AiTriggerTypeTest, KeepsTheNumbersThatDataStores) {
    const std::pair<AiTriggerType, int> cases[] = {{RangeExit, 6},     {TakeDamage, 633971176},
                                                   {Die, 339800032},   {Kill, -2047300766},
                                                   {Alert, 304512636}, {Bite, -837447456}};
    for (const auto& [trigger, number] : cases) EXPECT_EQ(static_cast<int>(trigger), number);
}

TEST_F(AiGraphTest, LeavesThenEntersInsideTheSendersCall) {
    Build(AlertLeadsToB);
    EXPECT_EQ(After(Kill), "A");
    EXPECT_EQ(After(Die), "C");
    EXPECT_THAT(calls, ElementsAre("A exit to C", "A exitFx", "C enter from A", "C enterFx"));
}

TEST_F(AiGraphTest, TheFirstOwnTransitionWinsEvenWhenItLeadsNowhere) {
    // A's own transition for Die leads back to A: it changes nothing, yet it keeps both the second
    // one to B and the any-state one to C from being tried. The second node for A is ignored, so
    // Alert does nothing.
    Build(
        R"({"state": ":A", "transitions": [{"trigger": "Die", "state": ":A"}, {"trigger": "Die", "state": ":B"}]},
             {"state": ":A", "transitions": [{"trigger": "Alert", "state": ":B"}]})");
    EXPECT_EQ(After(Die), "A");
    EXPECT_EQ(After(Alert), "A");
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(AiGraphTest, GoingBackSwapsTheLastTwoStates) {
    Build(AlertLeadsToB);
    // No state came before A, so going back leaves none, with A now the previous state; the next
    // Bite returns to A. After Alert the pair is B and A, and each Bite swaps it.
    EXPECT_EQ(After(Bite), "none");
    EXPECT_EQ(After(Bite), "A");
    EXPECT_EQ(After(Alert), "B");
    EXPECT_EQ(After(Bite), "A");
    EXPECT_EQ(After(Bite), "B");
}

TEST_F(AiGraphTest, HeldTransitionsDropTriggers) {
    Build(AlertLeadsToB);
    After(TransitionsDisable);
    EXPECT_EQ(After(Die), "A");
    EXPECT_EQ(After(TransitionsEnable), "A");
    EXPECT_EQ(After(Die), "C");
}

TEST_F(AiGraphTest, AChangeInsideAnEntryCompletesFirst) {
    Build(std::string(AlertLeadsToB) +
              R"(, {"state": ":B", "transitions": [{"trigger": "AiStateExit", "state": ":C"}]})",
          R"("leavesAtOnce": true)");
    EXPECT_EQ(After(Alert), "C");
    // B's exit is raised within its entry, so the whole change to C runs before the outer change
    // resumes. That one then fires the entry effect of the state now current, which is why C's
    // comes twice and B's never.
    EXPECT_THAT(calls, ElementsAre("A exit to B", "A exitFx", "B enter from A", "B exit to C", "B exitFx",
                                   "C enter from B", "C enterFx", "C enterFx"));
}

TEST_F(AiGraphTest, EndlessChangesEndWithOneErrorAndTheGraphStillWorks) {
    Build(
        R"({"state": ":B", "transitions": [{"trigger": "AiStateExit", "state": ":C"}, {"trigger": "Kill", "state": ":A"}]},
             {"state": ":C", "transitions": [{"trigger": "AiStateExit", "state": ":B"}, {"trigger": "Kill", "state": ":A"}]})",
        R"("leavesAtOnce": true)", R"("leavesAtOnce": true)");
    unit->SetName("Dizzy");
    // Die leads to C, and from there C and B hand over to each other until the graph stops them.
    // Kill leads to A from both, so the last check holds wherever they stopped.
    After(Die);
    EXPECT_THAT(app.Errors(), ElementsAre(testing::HasSubstr("Dizzy")));
    // The expected error must go, or Yard's TearDown would fail the test.
    app.ClearLog();
    EXPECT_EQ(After(Kill), "A");
}

TEST_F(AiGraphTest, SwitchingOffForgetsTheStateWithoutLeavingIt) {
    Build(AlertLeadsToB);
    AiAgent& agent = *unit->GetComponent<AiAgent>();
    agent.Enable(unit->GetComponent<AiGraph>());
    After(TransitionsDisable);
    agent.Disable();
    // The second call must add nothing: each deinit is noted once, and no exit at all.
    agent.Disable();
    EXPECT_EQ(After(Die), "none");
    EXPECT_THAT(calls, ElementsAre("A deinit", "B deinit", "C deinit"));

    // Being switched on again starts in A and also lifts the hold set before, or Alert would be
    // dropped.
    agent.Enable(unit->GetComponent<AiGraph>());
    EXPECT_EQ(After(Alert), "B");
}

}  // namespace
