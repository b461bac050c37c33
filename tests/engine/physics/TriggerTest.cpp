#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Triggers : public PhysicsFixture {
protected:
    Ref<GameObject> SpawnHuman(std::string_view name, Vec3 at) {
        return Spawn(name, "Human", at,
                     R"("Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}, "NoticeRecorder": {})");
    }

    std::vector<std::string> Heard() {
        app.StepPhysics();
        return Notices(*radar);
    }

    /// A unit on a layer that its own radar meets.
    Ref<GameObject> unit = app.Spawn(R"({"name": "Unit", "layer": "Human",
        "components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}, "NoticeRecorder": {}},
        "children": [{"name": "Radar", "layer": "ZombieRadar",
                      "components": {"SphereCollider": {"isTrigger": true, "radius": 3}, "NoticeRecorder": {}}}]})");
    Ref<GameObject> radar = unit->FindDescendant("Radar");
};

TEST_F(Triggers, TellBothSidesAndTheBodyOnceInTheOrderOfCreation) {
    Spawn("Fence", "Breakable", {0, 0, 3}, R"("BoxCollider": {})");
    const Ref<GameObject> ann = SpawnHuman("Ann", {3.4f, 0, 0});
    SpawnHuman("TooFar", {-3.6f, 0, 0});
    Spawn("Ignored", "Zombie", {1, 0, 0}, R"("BoxCollider": {})");

    EXPECT_THAT(Heard(), ElementsAre("enter Fence", "enter Ann"));
    EXPECT_THAT(Notices(*unit), ElementsAre("enter Fence", "enter Ann"));
    EXPECT_THAT(Notices(*ann), ElementsAre("enter Radar"));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Triggers, FollowTheirRadius) {
    SpawnHuman("Ann", {5, 0, 0});
    EXPECT_THAT(Heard(), IsEmpty());
    radar->GetComponent<SphereCollider>()->SetRadius(5);
    EXPECT_THAT(Heard(), ElementsAre("enter Ann"));
    radar->GetComponent<SphereCollider>()->SetRadius(1);
    EXPECT_THAT(Heard(), ElementsAre("exit Ann"));
}

TEST_F(Triggers, ReportOneExitHoweverTheOtherGoes) {
    const std::pair<const char*, void (*)(GameObject&)> ways[] = {
        {"Leaves",
         [](GameObject& human) {
             human.SetPosition({9, 0, 0});
         }},
        {"SwitchedOff", [](GameObject& human) { human.GetComponent<Collider>()->SetEnabled(false); }},
        {"Deactivated", [](GameObject& human) { human.SetActive(false); }},
        {"Destroyed", [](GameObject& human) { human.Destroy(); }},
        {"DestroyedNow", [](GameObject& human) { human.DestroyNow(); }},
        {"IgnoredLayer", [](GameObject& human) { human.SetLayer(Layers::Named("DeadUnit")); }},
    };
    radar->GetComponent<NoticeRecorder>()->reaction = [](Collider& other) {
        EXPECT_TRUE(other.AttachedBody());
    };
    for (const auto& [name, go] : ways) {
        const Ref<GameObject> human = SpawnHuman(name, {1, 0, 0});
        app.StepPhysics();
        go(*human);
        app.StepPhysics(2);
        EXPECT_THAT(Heard(), ElementsAre(std::string("enter ") + name, std::string("exit ") + name));
    }
}

TEST_F(Triggers, LoseNoExitWhenAReceiverDestroysAColliderThatWaitsItsTurn) {
    const Ref<GameObject> ann = SpawnHuman("Ann", {1, 0, 0});
    const Ref<GameObject> bob = SpawnHuman("Bob", {2, 0, 0});
    Heard();
    ann->SetActive(false);
    bob->SetActive(false);
    radar->GetComponent<NoticeRecorder>()->reaction = [&](Collider& other) {
        if (Ref(other.Owner()) == ann) bob->DestroyNow();
    };
    EXPECT_THAT(Heard(), ElementsAre("exit Ann", "exit Bob"));
}

TEST_F(Triggers, MeetEachOtherOnce) {
    const Ref<GameObject> ann = SpawnHuman("Ann", {1, 0, 0});
    ann->GetComponent<Collider>()->SetIsTrigger(true);
    EXPECT_THAT(Heard(), ElementsAre("enter Ann"));
    radar->DestroyNow();
    EXPECT_THAT(Notices(*ann), ElementsAre("enter Radar", "exit Radar"));
}

TEST_F(Triggers, CatchABodyThatCrossesBetweenTwoStepsButNotOneThatIsPutBeyond) {
    const Ref<GameObject> pin =
        Spawn("Pin", "Pin", {20, 0, 1.2f},
              R"("CapsuleCollider": {"isTrigger": true, "radius": 0.2}, "NoticeRecorder": {})");
    const Ref<GameObject> bone =
        Spawn("Bone", "Bones", {20, 0, 0}, R"("SphereCollider": {"radius": 0.1}, "Rigidbody": {})");
    bone->GetComponent<Rigidbody>()->AddForce({0, 0, 40}, ForceMode::VelocityChange);
    app.StepPhysics(4);
    EXPECT_THAT(Notices(*pin), ElementsAre("enter Bone", "exit Bone"));

    bone->SetPosition({20, 0, -5});
    app.StepPhysics();
    EXPECT_THAT(Notices(*pin), IsEmpty());
}

}  // namespace
