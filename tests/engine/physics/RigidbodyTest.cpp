/*
 * Runs small scenes through the physics steps and compares where bodies end up, and what their
 * recorders were told, with results worked out by hand. Forces are applied straight after
 * spawning, then the app is stepped by a number of physics steps or run for some seconds. A
 * physics step lasts 0.02 s, which the expected distances build on. Notices reach a test through
 * the NoticeRecorder on the object, so a scene that checks contacts needs one there.
 */
#include "PhysicsFixture.h"
#include "engine/core/Time.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Rigidbodies = PhysicsFixture;

TEST_F(Rigidbodies, TakeForcesInTheCallThatCreatesThem) {
    const Ref<Rigidbody> crate = SpawnCrate("Crate", {0, 0, 0});
    crate->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    // Without a mode the force acts for one step: 500 * 0.02 = 10, which a mass of 2 turns into 5
    // m/s. After 50 steps, one second, that gives the 5 along z, beside 3 along x and a fall of
    // half the gravity.
    crate->AddForce({0, 0, 500});
    app.StepPhysics(50);
    EXPECT_LT(glm::distance(crate->Owner().Position(), Vec3(3, -Physics::Gravity / 2, 5)), 0.06f);
}

TEST_F(Rigidbodies, ExplosionsFadeWithDistanceAndSpareKinematicOnes) {
    const Ref<Rigidbody> near = SpawnCrate("Near", {1, 0, 0});
    const Ref<Rigidbody> far = SpawnCrate("Far", {0, 0, -3});
    const Ref<Rigidbody> outside = SpawnCrate("Outside", {5, 0, 0});
    const Ref<Rigidbody> kinematic = SpawnCrate("Kinematic", {-1, 0, 0});
    kinematic->SetIsKinematic(true);
    // The force fades linearly to nothing at the radius of 4. Near, at 1, gets 400 * 3/4 = 300,
    // and 300 * 0.02 / 2 = 3 m/s; Far, at 3, gets a quarter, 1 m/s. The velocities are read before
    // any step, so gravity has no part in them.
    for (const Ref<Rigidbody>& body : {near, far, outside, kinematic})
        body->AddExplosionForce(400, Vec3{0}, 4);

    EXPECT_FLOAT_EQ(near->Velocity().x, 3);
    EXPECT_FLOAT_EQ(far->Velocity().z, -1);
    EXPECT_EQ(outside->Velocity(), Vec3{0});
    app.StepPhysics(5);
    EXPECT_EQ(kinematic->Owner().Position(), Vec3(-1, 0, 0));
}

TEST_F(Rigidbodies, SpinNoFasterThanTheirCap) {
    const Ref<Rigidbody> crate = SpawnCrate("Crate", {0, 0, 0});
    crate->SetMaxAngularSpeed(10);
    crate->AddAngularVelocity({0, 100, 0});
    app.StepPhysics(5);
    // Capped at 10 rad/s, five steps of 0.02 s turn the crate by 1 radian; uncapped it would have
    // turned by 10.
    EXPECT_NEAR(ToEuler(crate->Owner().Rotation()).y, glm::degrees(1.0f), 1);
}

TEST_F(Rigidbodies, LandReportOneContactAndSleepUntilTheirSupportGoes) {
    const Ref<GameObject> ground = SpawnGround();
    const Ref<Rigidbody> crate = SpawnCrate("Crate", {0, 0.7f, 0});
    app.RunFor(2);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_NEAR(crate->Owner().Position().y, 0.5f, 0.02f);
    // The crate lies on the ground for most of the two seconds, yet the contact is told once, when
    // it begins.
    EXPECT_THAT(Notices(crate->Owner()), ElementsAre("contact Ground"));

    // The new layer no longer meets the crate's. The crate is asleep by now, so the change has to
    // wake it, or it would hang in the air.
    ground->SetLayer(Layers::Named("DeadUnit"));
    app.RunFor(1);
    EXPECT_LT(crate->Owner().Position().y, -3);
}

TEST_F(Rigidbodies, PutToSleepTouchNothingUntilHit) {
    SpawnGround();
    const Ref<Rigidbody> sleeper = SpawnCrate("Sleeper", {0, 0.5f, 0});
    sleeper->Sleep();
    const Ref<Rigidbody> other = SpawnCrate("Other", {-3, 0.5f, 0});
    app.RunFor(1);
    // The sleeper already rests on the ground at 0.5, and even that contact goes untold while it
    // sleeps.
    EXPECT_THAT(Notices(sleeper->Owner()), IsEmpty());

    other->AddForce({12, 0, 0}, ForceMode::VelocityChange);
    app.RunFor(1);
    // Contains rather than ElementsAre, since the sleeper, once awake, may also report the ground.
    EXPECT_THAT(Notices(sleeper->Owner()), testing::Contains("contact Other"));
    EXPECT_GT(sleeper->Owner().Position().x, 1);
}

TEST_F(Rigidbodies, FollowTheirObjectsAndFallOnceNoLongerKinematic) {
    const Ref<Rigidbody> shelf = SpawnCrate("Shelf", {9, 0, 0});
    shelf->SetIsKinematic(true);
    const Ref<Rigidbody> crate = SpawnCrate("Crate", {-9, 0, 0});
    // Lets both bodies take a step at their first places, so the moves that follow must reach
    // bodies already being simulated.
    app.StepPhysics();
    shelf->Owner().SetPosition({0, 0, 0});
    crate->Owner().SetPosition({0, 1.2f, 0});
    app.RunFor(2);
    // The shelf's top is at 0.5 and the crate's half height is 0.5, so it comes to rest at 1 after
    // falling 0.2.
    EXPECT_NEAR(crate->Owner().Position().y, 1, 0.02f);

    shelf->SetIsKinematic(false);
    app.RunFor(1);
    EXPECT_LT(shelf->Owner().Position().y, -3);
    // The crate starts a metre above the shelf, hence the limit a metre higher. It falls only if
    // losing its support wakes it.
    EXPECT_LT(crate->Owner().Position().y, -2);
}

TEST_F(Rigidbodies, OfSeveralCollidersNameTheOneThatTouched) {
    const Ref<GameObject> ground = SpawnGround();
    ground->AddComponent<NoticeRecorder>();
    // The body sits on the root and the colliders on its children. Foot's underside starts at 1.2
    // - 0.5 - 0.5 = 0.2, so the table sinks by 0.2 and its root settles at 1.
    const Ref<GameObject> table = app.Spawn(R"({"position": [0, 1.2, 0],
        "components": {"Rigidbody": {}, "NoticeRecorder": {}},
        "children": [{"name": "Top", "layer": "Prop", "components": {"BoxCollider": {}}},
                     {"name": "Foot", "layer": "Prop", "position": [0, -0.5, 0], "components": {"BoxCollider": {}}}]})");
    app.RunFor(2);
    EXPECT_NEAR(table->Position().y, 1, 0.02f);
    EXPECT_THAT(Notices(*ground), ElementsAre("contact Foot"));
    EXPECT_THAT(Notices(*table), ElementsAre("contact Ground"));
}

TEST_F(Rigidbodies, ContinuousOnesDoNotPassThroughThinWalls) {
    Spawn("Wall", "Default", {0, 0, 3.3f}, R"("BoxCollider": {"size": [9, 9, 0.05]})");
    const Ref<GameObject> pellet = Spawn("Pellet", "Prop", {0, 0, 0}, R"("SphereCollider": {"radius": 0.05},
        "Rigidbody": {"collisionDetection": "Continuous"}, "NoticeRecorder": {})");
    // At 60 m/s the pellet covers 1.2 per step and would go from 2.4 to 3.6, clean over a wall
    // that is 0.05 thick at 3.3.
    pellet->GetComponent<Rigidbody>()->AddForce({0, 0, 60}, ForceMode::VelocityChange);
    app.StepPhysics(10);
    EXPECT_LT(pellet->Position().z, 3.3f);
    EXPECT_THAT(Notices(*pellet), testing::Contains("contact Wall"));
}

TEST_F(Rigidbodies, AreDrawnBetweenTheirLastTwoSteps) {
    const Ref<Rigidbody> crate = SpawnCrate("Crate", {0, 0, 0});
    crate->AddForce({10, 0, 0}, ForceMode::VelocityChange);
    // Two whole steps run and half a step is left over. The position is that of the second step,
    // 0.4, while the drawn pose lies halfway between 0.2 and 0.4.
    app.App().Step(2.5 * Time::FixedDelta);
    static_cast<ModuleHooks&>(Physics::Get()).OnDraw();
    EXPECT_NEAR(crate->Owner().Position().x, 0.4f, 1e-3f);
    EXPECT_NEAR(crate->Owner().DrawnPose().position.x, 0.3f, 1e-3f);

    crate->SetIsKinematic(true);
    // A kinematic body is drawn exactly where its object is, without lagging behind.
    EXPECT_EQ(crate->Owner().DrawnPose().position, crate->Owner().Position());
}

TEST_F(Rigidbodies, JointsHoldTheirPivotAndStopAtTheirLimits) {
    // The arm sticks out forwards, so its weight pitches it down, which is the positive way.
    const Ref<GameObject> post = app.Spawn(R"({"rotation": [0, 90, 0], "scale": 2,
        "components": {"Rigidbody": {"isKinematic": true}},
        "children": [{"name": "Arm", "layer": "Prop", "position": [0, 1, 0], "components": {
            "Rigidbody": {}, "BoxCollider": {"center": [0, 0, 0.5], "size": [0.2, 0.2, 1]},
            "RagdollJoint": {"minAngles": [-60, 0, 0], "maxAngles": [20, 0, 0]}}}]})");
    app.RunFor(3);
    const Ref<GameObject> arm = post->FindDescendant("Arm");
    // The post's scale of 2 puts the pivot, 1 up in its space, at a height of 2.
    EXPECT_LT(glm::distance(arm->Position(), Vec3(0, 2, 0)), 0.01f);
    // The angle is taken relative to the post, whose own turn of 90 degrees must not count towards
    // the limit.
    EXPECT_NEAR(ToEuler(arm->LocalRotation()).x, 20, 1);
}

}  // namespace
