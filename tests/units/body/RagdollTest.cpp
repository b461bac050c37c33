/*
 * Throws skeleton figures about in a closed room and checks how they switch between animation and
 * physics, stand up and come to rest. The fixture supplies the room and one figure, and at each
 * notice of OnRagdollDisabled it records whether the ragdoll was still enabled. That list thus
 * shows both how many notices came and at which point of the switch. Most tests enable the
 * ragdoll, let it move, and then check the whole state with ExpectMode.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "support/GameApp.h"
#include "units/body/Ragdoll.h"

using namespace engine;

namespace {

/// A figure in a closed room with walls 0.2 m thick, 6 m to each side of the origin.
class Ragdolls : public testing::Test {
protected:
    // The members are initialised before this body runs, so the figure is spawned before the room,
    // with no step of the game between them.
    Ragdolls() {
        app.Spawn(R"({"components": {
            "BoxCollider": {"center": [0, -1, 0], "size": [40, 2, 40]},
            "BoxCollider#roof": {"center": [0, 9, 0], "size": [40, 0.2, 40]},
            "BoxCollider#left": {"center": [-6, 5, 0], "size": [0.2, 12, 14]},
            "BoxCollider#right": {"center": [6, 5, 0], "size": [0.2, 12, 14]},
            "BoxCollider#near": {"center": [0, 5, -6], "size": [14, 12, 0.2]},
            "BoxCollider#far": {"center": [0, 5, 6], "size": [14, 12, 0.2]}}})");
        ragdoll->OnRagdollDisabled.Add(&*ragdoll,
                                       [this] { enabledAtNotices.push_back(ragdoll->IsEnabled()); });
    }

    void TearDown() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    // The settings follow the "hips" member directly, so they must begin with a comma. The ragdoll
    // sits on the child, while the layer, the kinematic body and the capsule belong to the parent.
    Ref<Ragdoll> SpawnFigure(std::string_view settings = "") {
        return app
            .Spawn(fmt::format(R"({{"layer": "Zombie",
                "components": {{"Rigidbody": {{"mass": 50, "isKinematic": true}}, "CapsuleCollider": {{}}}},
                "children": [{{"template": "templates/figures/Skeleton",
                               "components": {{"Animator": {{}}, "Ragdoll": {{"hips": "Hips"{}}}}}}}]}})",
                               settings))
            ->GetComponentInChildren<Ragdoll>();
    }

    void ThrowAndLetLand() {
        // Enabling has to come first, because a ragdoll that is off ignores forces.
        ragdoll->Enable();
        ragdoll->AddForce({2, 3, 2});
        ragdoll->AddTorque({9, 0, 0});
        ASSERT_TRUE(app.RunUntil([&] { return !ragdoll->InMotion(); }, 6));
    }

    // The two sides exclude each other: either the root's collider and the animator work, or the
    // bones' bodies and colliders do.
    void ExpectMode(bool physical) {
        EXPECT_EQ(ragdoll->IsEnabled(), physical);
        EXPECT_EQ(root->Layer(), Layers::Named(physical ? "DeadUnit" : "Zombie"));
        EXPECT_NE(root->GetComponent<Collider>()->Enabled(), physical);
        EXPECT_NE(ragdoll->GetComponent<Animator>()->Enabled(), physical);
        for (const Ref<Rigidbody>& bone : bones) {
            EXPECT_NE(bone->IsKinematic(), physical);
            EXPECT_EQ(bone->GetComponent<Collider>()->Enabled(), physical);
        }
    }

    // The order of these fields matters, as each initialiser down to the bones uses the ones
    // before it, and spawning needs the app.
    GameApp app;
    Ref<Ragdoll> ragdoll = SpawnFigure();
    Ref<GameObject> root = ragdoll->Owner().Parent();
    Ref<GameObject> hips = root->FindDescendant("Hips");
    std::vector<Ref<Rigidbody>> bones = hips->GetComponentsInChildren<Rigidbody>();
    std::vector<bool> enabledAtNotices;
};

TEST_F(Ragdolls, TakeForcesOnlyWhileOnAndAlikeOnEveryBone) {
    // Neither call may leave a trace: the force must not show up after Enable, and disabling a
    // ragdoll that is already off must send no notice.
    ragdoll->AddForce({5, 0, 0});
    ragdoll->Disable(true);
    ExpectMode(false);
    EXPECT_TRUE(enabledAtNotices.empty());

    ragdoll->Enable();
    ragdoll->AddForce({0, 0, 10});
    // Enabling again must not reset the bones, so the velocity given just before has to survive.
    ragdoll->Enable();
    ExpectMode(true);
    float mass = 0;
    for (const Ref<Rigidbody>& bone : bones) {
        // A force of 10 gives every bone a speed of exactly 10, so it acts as a change of
        // velocity, whatever the bone's mass.
        EXPECT_EQ(bone->Velocity(), Vec3(0, 0, 10));
        mass += bone->Mass();
    }
    // The bones share out the 50 given to the root's Rigidbody.
    EXPECT_NEAR(mass, 50, 1e-3f);
    EXPECT_TRUE(SpawnFigure(R"(, "enableOnAwake": true)")->IsEnabled());
}

TEST_F(Ragdolls, StandUpWhereTheyLieInFiftyOneSteps) {
    ThrowAndLetLand();
    const Vec3 lying = hips->Position();
    ASSERT_LT(lying.y, 0.4f);

    ragdoll->Disable(false);
    EXPECT_FALSE(ragdoll->IsEnabled());
    // The root moves to the ground below the hips while the hips stay where they lay, so nothing
    // jumps when the rise begins.
    EXPECT_LT(glm::distance(hips->Position(), lying), 1e-4f);
    EXPECT_LT(glm::distance(root->Position(), Flattened(lying)), 1e-4f);
    EXPECT_LT(glm::distance(root->Forward(), -WorldForward), 1e-4f);

    app.StepPhysics(50);
    EXPECT_TRUE(enabledAtNotices.empty());
    // The notice comes on step 51 exactly, with the hips back at their standing height.
    app.StepPhysics();
    EXPECT_EQ(enabledAtNotices, std::vector{false});
    EXPECT_EQ(hips->LocalPosition(), Vec3(0, 0.8f, 0));
    ExpectMode(false);
}

TEST_F(Ragdolls, StandUpInstantlyInsideTheCall) {
    ThrowAndLetLand();
    ragdoll->Disable(true);
    // Here the notice arrives while the ragdoll still counts as enabled, unlike in the gradual
    // rise, where it records false.
    EXPECT_EQ(enabledAtNotices, std::vector{true});
    ExpectMode(false);
}

TEST_F(Ragdolls, KnockedDownWhileStandingUpFallAgainWithoutANotice) {
    ThrowAndLetLand();
    ragdoll->Disable(false);
    app.StepPhysics(25);
    // This interrupts the rise at step 25 of 51. The 3 s that follow leave time for the fall, and
    // for a leftover notice to show itself.
    ragdoll->Enable();
    app.RunFor(3);
    ExpectMode(true);
    EXPECT_LT(hips->Position().y, 0.4f);
    EXPECT_TRUE(enabledAtNotices.empty());
}

TEST_F(Ragdolls, FiredHardIntoAPileStayWholeAndInsideAndComeToRest) {
    std::vector<Ref<Ragdoll>> crowd;
    std::vector<std::pair<Ref<GameObject>, Vec3>> pivots;
    float widestGap = 0;
    // Besides asking for rest, each call records the widest gap so far between a bone and its
    // pivot, so joints stretched in flight are caught too.
    const auto allRest = [&] {
        for (const auto& [bone, pivot] : pivots) {
            widestGap = std::max(widestGap, glm::distance(bone->LocalPosition(), pivot));
        }
        return std::ranges::none_of(crowd, [](const Ref<Ragdoll>& figure) { return figure->InMotion(); });
    };

    for (int shot = 0; shot < 30; ++shot) {
        const Ref<Ragdoll> figure = crowd.emplace_back(SpawnFigure(R"(, "enableOnAwake": true)"));
        for (const Ref<Rigidbody>& bone : figure->Owner().GetComponentsInChildren<Rigidbody>()) {
            // The hips carry the whole figure and move freely, so they have no fixed pivot to
            // compare with.
            if (bone->Owner().Name() != "Hips")
                pivots.emplace_back(bone->Owner(), bone->Owner().LocalPosition());
        }
        figure->AddForce(Normalized({1, 0.3f, 1}) * Random::Range(15, 30));
        figure->AddTorque(Random::OnUnitSphere() * 200.0f);
        // The result is ignored on purpose: after at most 0.3 s the next figure is fired, whether
        // or not the others have settled.
        app.RunUntil(allRest, 0.3);
    }
    EXPECT_TRUE(app.RunUntil(allRest, 6));
    EXPECT_LT(widestGap, 0.3f);

    for (const auto& [bone, pivot] : pivots) {
        // At rest the joints must have closed to 5 cm, while 30 cm is the limit during the shots.
        EXPECT_LT(glm::distance(bone->LocalPosition(), pivot), 0.05f) << bone->Name();
        const Vec3 at = bone->Position();
        // The shots go towards positive x and z, so the right and far walls are the ones tested.
        // The top of the floor is at y = 0.
        EXPECT_TRUE(at.x < 6 && at.z < 6 && at.y > 0) << bone->Name();
    }
}

}  // namespace
