/*
 * Checks what happens when a launched body meets a pin: the pin's ragdoll takes over and is
 * pushed, PinCounter goes down by one, and a whole group felled in time makes a strike. The first
 * two tests fire the cannon, the third moves limbs onto pins by hand, and the last calls Hit
 * directly. Each thus enters the same chain at the point it wants to examine.
 */
#include "engine/physics/Rigidbody.h"
#include "levelplay/LevelPlayTest.h"
#include "levelplay/pins/PinCounter.h"
#include "levelplay/pins/PinEvent.h"
#include "levelplay/pins/RagdollActivator.h"
#include "levelplay/pins/StrikeGroup.h"
#include "levelplay/player/PlayerInput.h"
#include "units/body/Ragdoll.h"

using namespace engine;

namespace {

using Pins = LevelPlayTest;

TEST_F(Pins, AShotKnocksEachPinDownOnceAndTheLastOneWins) {
    SpawnCannon();
    const Ref<GameObject> level = app.Spawn(R"({"components": {"PinCounter": {}}, "children": [
        {"template": "Pin", "name": "Ahead", "position": [0, 0, 5]}, {"template": "Pin", "position": [2.5, 0, 5]}]})");
    const Ref<GameObject> ahead = level->FindDescendant("Ahead");
    Drag();
    ASSERT_TRUE(app.RunUntil([&] { return ahead->GetComponentInChildren<Ragdoll>()->IsEnabled(); }, 1));
    // RunUntil stops in the frame that enables the ragdoll, before gravity takes much of the
    // upward speed.
    EXPECT_GT(ahead->FindDescendant("Hips")->GetComponent<Rigidbody>()->Velocity().y, 8);
    app.RunFor(2);
    EXPECT_EQ(PinCounter::Instance()->PinCountLeft(), 1);
    EXPECT_EQ(results, "");

    // 265 pixels turn the aim by 26.5 degrees; the second pin, 2.5 to the side and 5 ahead, lies
    // at about 26.6.
    Shoot({265, 0});
    EXPECT_EQ(results, "V");
    EXPECT_FALSE(PlayerInput::Instance()->Owner().IsActive());
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

TEST_F(Pins, APinThatLacksAPartIsNamedAndSkipped) {
    SpawnCannon();
    // A null removes a component that the template would bring: PinEvent from the pin itself,
    // Ragdoll from the Model inside it.
    app.Spawn(R"({"components": {"PinCounter": {}}, "children": [
        {"template": "Pin", "name": "Mute", "position": [0, 0, 4], "components": {"PinEvent": null}},
        {"template": "Pin", "name": "Stiff", "position": [0, 0, 5], "overrides": {"Model": {"components": {"Ragdoll": null}}}}]})");
    Shoot();
    EXPECT_GT(app.Logged("Mute cannot be knocked down: it has no PinEvent"), 0);
    EXPECT_GT(app.Logged("Stiff cannot be knocked down: it has no Ragdoll"), 0);
    EXPECT_EQ(PinCounter::Instance()->PinCountLeft(), 2);
}

TEST_F(Pins, TheActivatorCopiesItselfOntoTheBodiesBelowThatHaveNone) {
    // No limb goes to the fourth pin, which keeps the count from reaching zero and ending the
    // level.
    const Ref<GameObject> level = app.Spawn(R"({"components": {"PinCounter": {}}, "children": [
        {"template": "Pin", "name": "PinA", "position": [0, 0, 5]}, {"template": "Pin", "name": "PinB", "position": [5, 0, 5]},
        {"template": "Pin", "name": "PinC", "position": [10, 0, 5]}, {"template": "Pin", "position": [15, 0, 5]}]})");
    // The components object stays open, so each use can close it at once or first add an activator
    // of its own.
    constexpr std::string_view limb = R"("layer": "Bones", "components": {"Rigidbody": {"isKinematic": true},
        "SphereCollider": {"radius": 0.2})";
    const Ref<GameObject> launched = app.Spawn(fmt::format(
        R"({{"position": [0, 1, -20], "components": {{"Rigidbody": {{"isKinematic": true}}, "RagdollActivator": {{
            "_isDuplicateRecurse": true, "_addForce": 20, "_addUpForce": 0, "_addTorque": 0}}}}, "children": [
            {{"name": "Copied", {}}}}},
            {{"name": "Own", {}, "RagdollActivator": {{"_addForce": 5, "_addUpForce": 0, "_addTorque": 0}}}}}},
            {{"name": "Plain", "children": [{{"name": "Nested", {}}}}}]}}]}})",
        limb, limb, limb));
    // Plain has no Rigidbody and gets no copy, yet the search goes on below it and reaches Nested.
    EXPECT_FALSE(launched->FindDescendant("Plain")->GetComponent<RagdollActivator>());

    const struct {
        std::string_view limb, pin;
        float push;
    } cases[] = {{"Copied", "PinA", 20}, {"Own", "PinB", 5}, {"Nested", "PinC", 20}};
    for (const auto& [name, pin, push] : cases) {
        // Height 1 lies inside the pin's capsule, which ends at 1.8, so the next step makes the
        // contact.
        launched->FindDescendant(name)->SetPosition(level->FindDescendant(pin)->Position() + Vec3(0, 1, 0));
        app.Step();
        const Ref<Rigidbody> hips =
            level->FindDescendant(pin)->FindDescendant("Hips")->GetComponent<Rigidbody>();
        // The step's friction and joints have already taken a little.
        EXPECT_NEAR(hips->Velocity().z, push, 2.5) << name;
    }
    EXPECT_EQ(PinCounter::Instance()->PinCountLeft(), 1);
}

TEST_F(Pins, AStrikeNeedsTheWholeGroupInTimeAndPlaysAfterItsDelay) {
    // The time limit lies between these two gaps, and the strike shows between 0.65 and 0.75 s
    // after the last hit.
    for (const auto& [gap, isStrike] : {std::pair(1.4, true), std::pair(1.6, false)}) {
        const Ref<GameObject> group = app.Spawn(R"({"components": {"StrikeGroup": {
            "OnStrike": [{"target": "Fireworks", "method": "SetActive", "argument": true}]}}, "children": [
            {"components": {"PinEvent": {}}}, {"components": {"PinEvent": {}}}, {"name": "Fireworks", "active": false}]})");
        const auto pins = group->GetComponentsInChildren<PinEvent>();
        pins[0]->Hit();
        app.RunFor(gap);
        pins[1]->Hit();
        app.RunFor(0.65);
        EXPECT_FALSE(IsShown(group, "Fireworks"));
        app.RunFor(0.1);
        EXPECT_EQ(IsShown(group, "Fireworks"), isStrike);
        // A strike uses the group up: its component is gone afterwards, while a group that was too
        // slow keeps it.
        EXPECT_EQ(!group->GetComponent<StrikeGroup>(), isStrike);
    }
}

}  // namespace
