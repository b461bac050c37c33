#include <map>
#include <random>
#include <set>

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

    /// Checks, after a step, that what each radar was told adds up to the members of `crowd` that its shape
    /// overlaps, and that it heard of them entering in the order of the crowd. `inside` keeps the account.
    void ExpectInsideWhatTheyOverlap(const std::vector<Ref<GameObject>>& radars,
                                     const std::vector<Ref<GameObject>>& crowd,
                                     std::map<std::string, std::set<std::string>>& inside) {
        for (const Ref<GameObject>& radar : radars) {
            std::set<std::string> expected;
            for (const Ref<GameObject>& human : crowd) {
                const Ref<Collider> collider = human->GetComponent<Collider>();
                if (collider->Enabled() &&
                    radar->GetComponent<Collider>()->WorldShape().Overlaps(collider->WorldShape())) {
                    expected.insert(human->Name());
                }
            }
            std::set<std::string>& found = inside[radar->Name()];
            std::vector<std::string> entered;
            for (const std::string& notice : Notices(*radar)) {
                if (notice.starts_with("enter ")) {
                    entered.push_back(notice.substr(6));
                    found.insert(notice.substr(6));
                } else {
                    found.erase(notice.substr(5));
                }
            }
            EXPECT_EQ(found, expected) << radar->Name();
            EXPECT_TRUE(std::ranges::is_sorted(entered, {}, [&](const std::string& name) {
                return std::ranges::find_if(
                           crowd, [&](const Ref<GameObject>& human) { return human->Name() == name; }) -
                       crowd.begin();
            })) << radar->Name();
        }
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

TEST_F(Triggers, MeetTheirOwnObjectOnceTheBodyTheyShareIsGoneThoughNothingMoves) {
    app.StepPhysics(3);
    EXPECT_THAT(Heard(), IsEmpty());
    unit->GetComponent<Rigidbody>()->Destroy();
    app.Step();
    app.StepPhysics();
    EXPECT_THAT(Notices(*radar), ElementsAre("enter Unit"));
}

TEST_F(Triggers, KeepMeetingOneWhoseFormerBodyIsGoneThoughAnotherTakesItsPlace) {
    // Ann stands still while the body of the carrier that her branch was taken off goes, outside her branch.
    const Ref<GameObject> carrier = app.Spawn(R"({"name": "Carrier", "layer": "Human", "position": [20, 0, 1],
        "components": {"Rigidbody": {"isKinematic": true}},
        "children": [{"name": "Arm", "children": [{"name": "Ann", "layer": "Human",
                                                    "components": {"CapsuleCollider": {}}}]}]})");
    carrier->FindDescendant("Arm")->SetParent({});
    const Ref<GameObject> post =
        Spawn("Post", "ZombieRadar", {20, 0, 0},
              R"("SphereCollider": {"isTrigger": true, "radius": 2}, "NoticeRecorder": {})");
    app.StepPhysics(3);
    EXPECT_THAT(Notices(*post), ElementsAre("enter Ann"));
    carrier->GetComponent<Rigidbody>()->Destroy();
    app.Step();
    // A new body, quite possibly in the slot that the carrier's had, is not hers.
    post->AddComponent<Rigidbody>()->SetIsKinematic(true);
    app.StepPhysics(2);
    EXPECT_THAT(Notices(*post), IsEmpty());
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

TEST_F(Triggers, TellOfAnExitOnceOneThatCrossedInAStepStopsBeyond) {
    const Ref<GameObject> pin =
        Spawn("Pin", "Pin", {20, 0, 0},
              R"("SphereCollider": {"isTrigger": true, "radius": 0.2}, "NoticeRecorder": {})");
    const Ref<GameObject> bone =
        Spawn("Bone", "Bones", {20, 0, -0.5f}, R"("SphereCollider": {"radius": 0.1})");
    app.StepPhysics(3);
    EXPECT_THAT(Notices(*pin), IsEmpty());
    // Swept through within one step, it comes to rest far beyond the edge.
    bone->SetPosition({20, 0, 1.45f});
    app.StepPhysics();
    EXPECT_THAT(Notices(*pin), ElementsAre("enter Bone"));
    app.StepPhysics(2);
    EXPECT_THAT(Notices(*pin), ElementsAre("exit Bone"));
}

TEST_F(Triggers, DecideTheEdgeAlikeWhetherTheyLookAtTheirWholeLayerOrOnlyAtNearbyCells) {
    // The radar and these spheres meet at 4 m between centres. The first touches it; the other two lie
    // 4 m away in decimals, and in floats one ulp inside or outside, depending on the order in which the
    // squares are summed.
    const Vec3 places[] = {{4, 0, 0}, {1.44f, 3.2f, 1.92f}, {1.92f, 3.2f, 1.44f}};
    for (const Vec3 at : places) {
        Spawn(fmt::format("At{}", at.x), "Human", at, R"("SphereCollider": {"radius": 1})");
    }
    // So few colliders that the radar covers most of their cells, and looks at all of them.
    const std::vector<std::string> heardAmongAll = Heard();
    EXPECT_THAT(heardAmongAll, testing::Contains("enter At4"));

    // Spread far and wide, they shrink the radar's share of the cells to one.
    for (const float x : {-500.0f, 500.0f}) {
        for (const float z : {-500.0f, 500.0f}) {
            Spawn("Far", "Human", {x, 0, z}, R"("SphereCollider": {"radius": 1})");
        }
    }
    EXPECT_THAT(Heard(), IsEmpty()) << testing::PrintToString(heardAmongAll);
}

TEST_F(Triggers, FindInACrowdExactlyWhatTheyOverlap) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-20, 20);
    const auto somewhere = [&] { return Vec3(across(random), across(random) / 10, across(random)); };
    std::vector<Ref<GameObject>> crowd = {unit};
    for (int i = 0; i < 150; ++i) {
        crowd.push_back(Spawn(fmt::format("H{}", i), "Human", somewhere(),
                              R"("Rigidbody": {"isKinematic": true}, "CapsuleCollider": {})"));
    }
    // Beyond where the triggers sort what they look for into cells.
    crowd.push_back(
        Spawn("Far", "Human", {}, R"("Rigidbody": {"isKinematic": true}, "CapsuleCollider": {})"));
    crowd.back()->SetPosition({1e6f, 0, 0});
    std::vector<Ref<GameObject>> radars;
    for (const float radius : {0.4f, 1.0f, 2.5f, 4.0f, 6.0f, 12.0f, 45.0f}) {
        for (int i = 0; i < 4; ++i) {
            radars.push_back(Spawn(fmt::format("R{}", radars.size()), "ZombieRadar", somewhere(),
                                   fmt::format(R"("SphereCollider": {{"isTrigger": true, "radius": {}}},
                                                  "NoticeRecorder": {{}})",
                                               radius)));
        }
    }
    radars.push_back(Spawn("FarRadar", "ZombieRadar", {},
                           R"("SphereCollider": {"isTrigger": true}, "NoticeRecorder": {})"));
    radars.back()->SetPosition({1e6f + 0.5f, 0, 0});

    std::map<std::string, std::set<std::string>> inside;
    for (int round = 0; round < 3; ++round) {
        app.StepPhysics();
        ExpectInsideWhatTheyOverlap(radars, crowd, inside);
        // Put everyone elsewhere, too far to be swept.
        for (const Ref<GameObject>& human : crowd) {
            const Vec3 from = human->Position();
            Vec3 to = from.x > 1e5f ? from : somewhere();
            if (glm::distance(from, to) < 3) to.x += 3;
            human->SetPosition(to);
        }
    }
}

TEST_F(Triggers, FollowACrowdThatSwaysAcrossTheirEdges) {
    // Everyone sways to and fro about a place of their own, never quite as far as the half metre after which
    // the triggers would look at their whole crowd again; until then they test only what lies near their
    // edges. Now and then one of them changes: a bigger body, a jump, a step out of the game and back, or
    // one out and another in at once.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-12, 12);
    std::uniform_real_distribution<float> fraction(0, 1);
    const auto somewhere = [&] { return Vec3(across(random), 0, across(random)); };
    struct Sway {
        Vec3 middle;
        Vec3 reach;
        float pace;
    };
    std::vector<Sway> sways;
    const auto sway = [&](const Ref<GameObject>& object) {
        const float angle = 6.2832f * fraction(random);
        sways.push_back({object->Position(), Vec3(std::cos(angle), 0, std::sin(angle)) * 0.49f,
                         0.05f + 0.2f * fraction(random)});
    };
    std::vector<Ref<GameObject>> crowd = {unit};
    sway(unit);
    for (int i = 0; i < 160; ++i) {
        crowd.push_back(
            Spawn(fmt::format("H{}", i), "Human", somewhere(),
                  i % 2 ? std::string(R"("Rigidbody": {"isKinematic": true}, "CapsuleCollider": {})")
                        : fmt::format(R"("Rigidbody": {{"isKinematic": true}},
                                                     "SphereCollider": {{"radius": {}}})",
                                      0.2f + fraction(random))));
        sway(crowd.back());
    }
    std::vector<Ref<GameObject>> radars;
    for (const float radius : {0.5f, 1.5f, 4.0f, 9.0f, 20.0f}) {
        for (int i = 0; i < 4; ++i) {
            radars.push_back(Spawn(fmt::format("R{}", radars.size()), "ZombieRadar", somewhere(),
                                   fmt::format(R"("SphereCollider": {{"isTrigger": true, "radius": {}}},
                                                  "NoticeRecorder": {{}})",
                                               radius)));
            sway(radars.back());
        }
    }
    const auto switchCollider = [&](int human, bool on) {
        crowd[human]->GetComponent<Collider>()->SetEnabled(on);
    };

    std::map<std::string, std::set<std::string>> inside;
    for (int step = 1; step <= 300; ++step) {
        std::vector<Ref<GameObject>> everyone = crowd;
        everyone.insert(everyone.end(), radars.begin(), radars.end());
        for (std::size_t i = 0; i < everyone.size(); ++i) {
            everyone[i]->SetPosition(sways[i].middle + sways[i].reach * std::sin(sways[i].pace * step));
        }
        if (step == 60) crowd[1]->GetComponent<SphereCollider>()->SetRadius(4);
        if (step == 100) sways[2].middle += Vec3(6, 0, 0);
        if (step == 140) switchCollider(3, false);
        if (step == 150) switchCollider(3, true);
        if (step == 180) switchCollider(5, false);
        if (step == 220) switchCollider(5, true), switchCollider(120, false);
        app.StepPhysics();
        ExpectInsideWhatTheyOverlap(radars, crowd, inside);
        if (HasFailure()) break;
    }
}

TEST_F(Triggers, SeeOneStepAcrossTheirEdgeWhileTheyStandStill) {
    const Ref<GameObject> ann = SpawnHuman("Ann", {3.6f, 0, 0});
    app.StepPhysics(3);
    EXPECT_THAT(Heard(), IsEmpty());
    ann->SetPosition({3.3f, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("enter Ann"));
    EXPECT_THAT(Heard(), IsEmpty());
    ann->SetPosition({3.6f, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("exit Ann"));
}

TEST_F(Triggers, KeepToTheirRulesWhileTheyTestOnlyNearTheirEdge) {
    // Nothing strays far between the changes, so each radar tests only what lies near its edge; whatever
    // else changes must still reach it.
    const Ref<GameObject> ann = Spawn("Ann", "Human", {-1.5f, 0, 0}, R"("CapsuleCollider": {})");
    // A ball that can thin to a rod as long: only its inner radius changes.
    const Ref<GameObject> fay = Spawn("Fay", "Human", {0, 0, -3.5f}, R"("CapsuleCollider": {})");
    fay->SetLocalScale({4, 2, 4});
    const Ref<GameObject> bob = SpawnHuman("Bob", {3.9f, 0, 0});
    const Ref<GameObject> cat = SpawnHuman("Cat", {0, 6, 0});
    const Ref<GameObject> dan = Spawn("Dan", "Human", {20, 0, 0}, R"("CapsuleCollider": {})");
    const Ref<GameObject> post = Spawn("Post", "ZombieRadar", {20, 0, 0},
                                       R"("SphereCollider": {"isTrigger": true, "radius": 3},
                                          "NoticeRecorder": {})");
    const Ref<GameObject> eve = SpawnHuman("Eve", {23.9f, 0, 0});
    const Ref<GameObject> far = SpawnHuman("Far", {-40, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("enter Ann", "enter Fay"));
    EXPECT_THAT(Notices(*post), ElementsAre("enter Dan"));

    // Its own unit lies deep inside, but is never listed.
    bob->SetPosition({3.45f, 0, 0});
    EXPECT_THAT(Heard(), ElementsAre("enter Bob"));
    // Grown tall, Cat reaches down into it from far above.
    cat->SetLocalScale({1, 4, 1});
    EXPECT_THAT(Heard(), ElementsAre("enter Cat"));
    fay->SetLocalScale({0.2f, 2, 0.2f});
    EXPECT_THAT(Heard(), ElementsAre("exit Fay"));
    // Ann joins the body of the radar's unit.
    ann->SetParent(unit);
    EXPECT_THAT(Heard(), ElementsAre("exit Ann"));

    // An older trigger lists a younger one; the younger lists it no more.
    dan->GetComponent<Collider>()->SetIsTrigger(true);
    app.StepPhysics();
    EXPECT_THAT(Notices(*post), ElementsAre("enter Dan", "exit Dan"));
    eve->SetPosition({23.45f, 0, 0});
    app.StepPhysics();
    EXPECT_THAT(Notices(*post), ElementsAre("enter Eve"));
    // Eve leaves as the radar looks at all of them again, and comes back while it tests only its edge.
    eve->SetPosition({23.9f, 0, 0});
    far->SetPosition({-30, 0, 0});
    app.StepPhysics();
    eve->SetPosition({23.45f, 0, 0});
    app.StepPhysics();
    EXPECT_THAT(Notices(*post), ElementsAre("exit Eve", "enter Eve"));
}

TEST_F(Triggers, FollowOneThatWalksThroughAStillCrowd) {
    // A step at a time, so that only the radar strays from where it was when it last looked at everyone.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-3, 3);
    std::vector<Ref<GameObject>> crowd = {unit};
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(Spawn(fmt::format("H{}", i), "Human", {across(random) * 3, 0, across(random)},
                              R"("Rigidbody": {"isKinematic": true}, "CapsuleCollider": {})"));
    }
    const Ref<GameObject> walker =
        Spawn("Walker", "ZombieRadar", {-12, 0, 0},
              R"("SphereCollider": {"isTrigger": true, "radius": 2}, "NoticeRecorder": {})");
    std::map<std::string, std::set<std::string>> inside;
    for (int step = 0; step < 120; ++step) {
        walker->SetPosition(walker->Position() + Vec3(0.2f, 0, 0));
        app.StepPhysics();
        ExpectInsideWhatTheyOverlap({walker}, crowd, inside);
        if (HasFailure()) break;
    }
}

}  // namespace
