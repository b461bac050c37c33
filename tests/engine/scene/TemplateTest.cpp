/*
 * Checks how JSON templates become objects: overrides, references, wired actions, error messages
 * and loads that arrive later. The fixture writes one template, Unit, whose parts refer to each
 * other, and the tests spawn it directly, within other data or through a reference. A load reads
 * and checks the data, and instantiation then fills the fields before any hook runs. Faults in the
 * data throw from a direct load but are logged when the load is asynchronous.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/TestApp.h"

using namespace engine;
using testing::HasSubstr;

namespace {

/// Asks for its template before its first frame, and notes what arrives.
class Loader final : public Component {
public:
    static void Describe(TypeBuilder<Loader>& type) { type.Field("level", &Loader::level); }

    AssetReference level;
    // Static, so it outlasts the loaders and the test has to clear it first.
    static inline std::vector<std::string> arrivals;

private:
    // The callback is tied to this component, so it is dropped if the component goes before the
    // load arrives.
    void OnStart() override { level.LoadAsync({this, &Loader::Arrived}); }
    // A failed load still calls back, with an empty reference.
    void Arrived(Ref<Template> loaded) { arrivals.push_back(loaded ? Owner().Name() : "nothing"); }
};

class Templates : public testing::Test {
protected:
    Templates() {
        Probe::Reset();
        app.Register<Probe, EarlyProbe>();
        // The root finds Hand by name, and Hand finds the root with the path "../..", so the
        // references form a loop inside each instance. Hand carries two probes, of which the plain
        // one has the number 2.
        app.WriteData("Unit", R"({"components": {"Probe": {"number": 1, "other": "Hand"}}, "children": [
            {"name": "Arm", "position": [1, 0, 0], "children": [
                {"name": "Hand", "components": {"Probe": {"number": 2, "object": "../.."}, "EarlyProbe": {}}}]}]})");
    }
    ~Templates() override { Probe::Reset(); }

    TestApp app;
};

TEST_F(Templates, InstancesTakeOverridesAndKeepTheirReferencesToThemselves) {
    // In Second, the override points Hand at First, which lies outside the template, and null
    // removes a component that the template gives it.
    const Ref<GameObject> level = app.Spawn(R"({"children": [
        {"template": "Unit", "name": "First"},
        {"template": "Unit", "name": "Second", "tag": "Man", "layer": "Pin", "components": {"Probe": {"number": 5}},
         "overrides": {"Arm/Hand": {"components": {"Probe": {"other": "First"}, "EarlyProbe": null}}}}]})");
    const Ref<Probe> first = level->FindDescendant("First")->GetComponent<Probe>();
    const Ref<Probe> second = level->FindDescendant("Second")->GetComponent<Probe>();

    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(second->number, 5);
    EXPECT_EQ(second->Owner().Layer(), 9);
    EXPECT_THAT(World::FindWithTag("Man"), testing::ElementsAre(Ref(second->Owner())));

    // Must be the hand of Second itself, not that of First or of the template.
    const Ref<Probe> hand = second->other;
    EXPECT_EQ(hand->Owner().Label(), "Object1/Second/Arm/Hand");
    EXPECT_EQ(hand->number, 2);
    // Two steps up from Hand is the instance, whatever name it was given.
    EXPECT_EQ(hand->object.Get(), &second->Owner());
    EXPECT_EQ(hand->other, first);
    EXPECT_FALSE(hand->GetComponent<EarlyProbe>());
    // The removal applies to Second alone; First still has what the template lists.
    EXPECT_TRUE(first->other->GetComponent<EarlyProbe>());
}

TEST_F(Templates, FieldsReferencesAndThePoseAreThereForTheFirstHook) {
    Vec3 seen{0};
    Probe::on["Hand.Create"] = [&](Probe& probe) {
        // The log goes by object name, so the handler runs for both probes of Hand. GetComponent
        // leads to the one whose reference is set even when the EarlyProbe is the caller. From
        // there the path goes up to the root and back down to Hand.
        seen = probe.GetComponent<Probe>()->object->GetComponent<Probe>()->other->Owner().Position();
    };
    Assets::Load<Template>("Unit")->Instantiate({0, 0, 5}, FromEuler({0, 90, 0}));
    // The yaw turns Arm's offset (1, 0, 0) into (0, 0, -1), and from z = 5 that leads to 4.
    EXPECT_LT(glm::distance(seen, Vec3(0, 0, 4)), 1e-5f);
}

TEST_F(Templates, WiredActionsRunInOrderAndSkipTargetsThatAreGone) {
    // A target names an object, then a component after the colon; nothing before the colon means
    // the object itself, and no colon means the object rather than a component.
    const Ref<GameObject> unit = app.Spawn(R"({"template": "Unit", "components": {"Probe": {"actions": [
        {"target": "Hand:Probe", "method": "Count"},
        {"target": ":Probe", "method": "SetNumber", "argument": 7},
        {"target": ":Probe", "method": "Count"},
        {"target": "Arm", "method": "Destroy"}]}}})");
    const Ref<Probe> probe = unit->GetComponent<Probe>();
    probe->actions.Invoke();
    // The count went from 2 to 3. Arm was destroyed by the last action, but Hand lives until the
    // frame ends and can still be read.
    EXPECT_EQ(probe->other->number, 3);
    app.Step();
    probe->actions.Invoke();
    // The second run skips Hand and Arm, then sets 7 and counts to 8. Without the set it would be
    // 9.
    EXPECT_EQ(probe->number, 8);
    EXPECT_FALSE(probe->other);
}

TEST_F(Templates, EveryMistakeIsReportedWithItsFileAndPlace) {
    app.WriteData("Broken", R"({"components": {"Probe": {"number": "one"}}})");
    // Contains Bad, which is rewritten for each case, so it closes a circle when Bad names Loop in
    // turn.
    app.WriteData("Loop", R"({"children": [{"template": "Bad"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"name\": }", "Bad.json: parse error at line 2"},
        {"[]", "Bad.json: expected an object"},
        {std::string(5000, '['), "Bad.json: nested too deeply"},
        {R"({"class": "Nothing"})", "Bad.json: class: unknown class \"Nothing\""},
        {R"({"class": "Probe"})", "Probe is not a Asset"},
        {R"({"colour": 1})", "Bad.json: colour: unknown member"},
        {R"({"layer": "Attic"})", "layer: there is no layer \"Attic\""},
        {R"({"position": [1, 2]})", "position: expected a list of 3 numbers"},
        {R"({"position": [1e60, 2, 3]})", "position[0]: the number is too large"},
        {R"({"components": {"Nothing": {}}})", "components.Nothing: unknown class"},
        {R"({"children": [{"name": "Leg", "components": {"Probe": {"numbr": 1}}}]})",
         "Bad.json: children[Leg].components.Probe.numbr: Probe has no such field"},
        {R"({"components": {"Probe": {"number": 1.5}}})", "number: expected a whole number"},
        {R"({"components": {"Probe": {"number": 10}}})", "number: must be at most 9"},
        {R"({"components": {"Probe": {"other": "Nobody"}}})", "other: \"Nobody\" leads to no Probe"},
        {R"({"components": {"Probe": {"actions": [{"target": ".", "method": "Fly"}]}}})",
         "actions[0].method: GameObject has no method \"Fly\""},
        {R"({"components": {"Probe": {"actions": [{"target": ".", "method": "SetActive"}]}}})",
         "actions[0]: \"argument\" is missing"},
        {R"({"template": "../project"})", "template: there is no file ../project.json"},
        {R"({"template": "Unit", "overrides": {"Tail": {}}})", "overrides.Tail: there is no such object"},
        {R"({"template": "Loop"})", "Loop.json: children[0].template: the template Bad contains itself"},
        {R"({"children": [{"template": "Broken"}]})",
         "Broken.json: components.Probe.number: expected a whole"},
    };
    for (const auto& [text, message] : cases) {
        // The same key is written again each time, so a failed load must not be remembered.
        app.WriteData("Bad", text);
        EXPECT_THAT([] { Assets::Load<Template>("Bad"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // No load got as far as running a hook.
    EXPECT_THAT(Probe::calls, testing::IsEmpty());
}

TEST_F(Templates, AnAsynchronousLoadArrivesOnTheNextFrameOnlyWhileItsOwnerWantsIt) {
    app.Register<Loader>();
    app.WriteData("scenes/Empty", "{}");
    Loader::arrivals.clear();
    const auto spawn = [&](const char* name, const char* key) {
        // Doubled braces stand for single ones in the format string.
        return app.Spawn(
            fmt::format(R"({{"name": "{}", "components": {{"Loader": {{"level": "{}"}}}}}})", name, key));
    };
    spawn("Found", "Unit");
    spawn("Missing", "Nowhere");
    const Ref<GameObject> destroyed = spawn("Destroyed", "Unit");
    const Ref<GameObject> released = spawn("Released", "Unit");
    // Runs OnStart in all four, so the requests are under way before two of them are withdrawn.
    app.Step();
    destroyed->DestroyNow();
    // The object stays but gives up the request, which must silence the callback just as
    // destruction does.
    released->GetComponent<Loader>()->level.Release();
    EXPECT_THAT(Loader::arrivals, testing::IsEmpty());
    app.Step();
    // In the order of asking, with the failure delivered as well as logged.
    EXPECT_THAT(Loader::arrivals, testing::ElementsAre("Found", "nothing"));
    EXPECT_THAT(app.Errors(), testing::ElementsAre(HasSubstr("Nowhere")));

    // The scene goes in the frame in which the load was asked for.
    const Ref<GameObject> switched = spawn("Switched", "Unit");
    Scenes::Load("Empty");
    app.Step(2);
    EXPECT_FALSE(switched);
    // Both totals are unchanged: the dropped request neither calls back nor counts as an error.
    EXPECT_EQ(Loader::arrivals.size(), 2u);
    EXPECT_EQ(app.Errors().size(), 1u);
}

TEST_F(Templates, ReparentingKeepsThePlaceInTheWorld) {
    const Ref<GameObject> unit = app.Spawn(R"({"template": "Unit", "rotation": [10, 20, 30], "scale": 2})");
    const Ref<GameObject> hand = unit->FindDescendant("Hand");
    const Pose before = hand->WorldPose();
    hand->SetParent(nullptr);
    // Moves the unit while the hand is detached. The hand must not follow, and its new local pose
    // has to be worked out against a different parent pose, scaled by 2.
    unit->SetPositionAndRotation({4, 5, 6}, FromEuler({0, 180, 0}));
    hand->SetParent(unit);
    EXPECT_LT(glm::distance(hand->Position(), before.position), 1e-5f);
    EXPECT_LT(Angle(hand->Forward(), before.rotation * WorldForward), 0.1f);
    // The hand is below the unit again, so this would close a circle in the hierarchy.
    EXPECT_THROW(unit->SetParent(hand), std::logic_error);
}

}  // namespace
