/*
 * Checks the physics queries against hand-computed distances, small scenes and a random crowd. The
 * first test pins down Shape::Overlaps by itself; the crowd test then takes that same function as
 * its yardstick, so look at the first one before trusting a failure in the second. Scenes are
 * mostly queried without a step in between, because a query must see earlier changes at once;
 * steps come in only after a component's Destroy. Results are compared as ordered lists of owner
 * names.
 */
#include <random>

#include "PhysicsFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Queries = PhysicsFixture;

// Keeps order and duplicates, so ElementsAre on the result also checks the order of the hits and
// that no collider comes twice.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Owner().Name());
    return names;
}

TEST(Shapes, OverlapExactlyUpToTheirSurfaces) {
    const Quat lying = FromEuler({0, 0, 90});
    // The core reaches 1 up and down and the radius adds 0.5 around it. Two upright capsules
    // therefore touch at 1.5 + 1.5 = 3 end to end and at 0.5 + 0.5 = 1 side by side, and one lying
    // along WorldRight meets an upright one at 1.5 + 0.5 = 2.
    const Shape capsule{Vec3{0}, NoRotation, {0, 1, 0}, 0.5f};
    const Shape box{Vec3{0}, FromEuler({0, 45, 0}), Vec3{1}, 0};
    // Turned by 45 degrees about the vertical, the box points an edge along WorldRight, the square
    // root of 2 from its centre; upwards it still reaches just 1.
    const float corner = std::sqrt(2.0f);
    struct Case {
        Shape fixed, moved;
        Vec3 direction;
        float touchingAt;
    };
    const Case cases[] = {
        {capsule, Shape::Sphere(Vec3{0}, 1), WorldUp, 2.5f},
        {capsule, capsule, WorldRight, 1},
        {capsule, capsule, WorldUp, 3},
        {capsule, {Vec3{0}, lying, {0, 1, 0}, 0.5f}, WorldRight, 2},
        {capsule, {Vec3{0}, lying, {0, 1, 0}, 0.5f}, WorldForward, 1},
        {box, Shape::Sphere(Vec3{0}, 1), WorldRight, corner + 1},
        {box, capsule, WorldRight, corner + 0.5f},
        {box, capsule, WorldUp, 2.5f},
        {box, box, WorldUp, 2},
    };
    // A copy, because the loop moves one of the shapes while the table is const.
    for (Case test : cases) {
        SCOPED_TRACE(test.touchingAt);
        // Zero covers coinciding centres, which give no direction from one shape to the other; the
        // other two distances straddle the touching point by a centimetre.
        for (const float distance : {0.0f, test.touchingAt - 0.01f, test.touchingAt + 0.01f}) {
            test.moved.center = test.direction * distance;
            EXPECT_EQ(test.fixed.Overlaps(test.moved), distance < test.touchingAt);
            EXPECT_EQ(test.moved.Overlaps(test.fixed), distance < test.touchingAt);
        }
    }
}

TEST_F(Queries, SeeChangesMadeEarlierInTheSameCall) {
    const Ref<GameObject> ball = Spawn("Ball", "Prop", {9, 0, 0}, R"("SphereCollider": {})");
    const Ref<GameObject> zone = Spawn("Zone", "Pin", {1, 0, 0}, R"("BoxCollider": {"isTrigger": true})");
    EXPECT_THAT(Names(Physics::OverlapSphere(Vec3{0}, 1)), ElementsAre("Zone"));

    // The ball's radius is 0.5, so at 1.4 its lowest point is at 0.9, inside the query. It is
    // listed after the zone although it was spawned first, because the layer ranks before the
    // order of creation.
    ball->SetPosition({0, 1.4f, 0});
    EXPECT_THAT(Names(Physics::OverlapSphere(Vec3{0}, 1)), ElementsAre("Zone", "Ball"));
    ball->SetLayer(Layers::Named("Human"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vec3{0}, 1, LayerMask::Of(ball->Layer()))), ElementsAre("Ball"));
    zone->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_THAT(Names(Physics::OverlapSphere(Vec3{0}, 1)), ElementsAre("Ball"));
}

TEST_F(Queries, SeeTheLayerOfAnObjectThatLostAComponentBesideItsCollider) {
    const Ref<GameObject> before =
        Spawn("Before", "Prop", {0, 0, 0}, R"("NoticeRecorder": {}, "SphereCollider": {})");
    // Differs from the first object in declaring the collider before the recorder, so that a
    // component is lost on either side of a collider.
    const Ref<GameObject> after =
        Spawn("After", "Prop", {0, 0, 0}, R"("SphereCollider": {}, "NoticeRecorder": {})");
    before->GetComponent<NoticeRecorder>()->Destroy();
    after->GetComponent<NoticeRecorder>()->Destroy();
    app.Step();

    for (const Ref<GameObject>& object : {before, after}) object->SetLayer(Layers::Named("Human"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vec3{0}, 1, LayerMask::Of(Layers::Named("Human")))),
                ElementsAre("Before", "After"));
}

TEST_F(Queries, SpheresInACrowdFindExactlyWhatTheyOverlapInOrder) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(-30, 30);
    const auto somewhere = [&] { return Vec3(across(random), across(random) / 10, across(random)); };
    const char* const volumes[] = {
        R"("SphereCollider": {"radius": 0.3})", R"("CapsuleCollider": {"center": [0, 1, 0], "height": 5})",
        R"("BoxCollider": {"size": [5, 1, 4]})", R"("SphereCollider": {"isTrigger": true, "radius": 9})"};
    const char* const layers[] = {"Prop", "Human", "Zombie"};
    std::vector<Ref<GameObject>> crowd;
    // With 3 layers and 4 volumes taken in turn, all 12 pairings occur in every dozen objects.
    for (int i = 0; i < 200; ++i) {
        crowd.push_back(Spawn(fmt::format("C{}", i), layers[i % 3], somewhere(), volumes[i % 4]));
    }
    crowd.back()->SetPosition({1e6f, 0, 0});

    for (int round = 0; round < 3; ++round) {
        for (int query = 0; query < 40; ++query) {
            const Vec3 center = query == 0 ? Vec3(1e6f, 0, 0) : somewhere();
            // Small radii run from 0 to 6. The mask, the filter and the big radius recur every 2,
            // 3 and 5 queries, so the 40 queries go through every combination, which takes 30.
            const float radius = query % 5 == 0 ? 40.0f : across(random) / 10 + 3;
            const LayerMask mask = query % 2 == 0 ? LayerMask::All() : LayerMask::Of(Layers::Named("Human"));
            const bool onlySolids = query % 3 == 0;
            const auto isSolid = [](const Collider& collider) { return !collider.IsTrigger(); };
            std::vector<std::string> expected;
            // By layer, then in the order of creation.
            for (int layer = 0; layer < Layers::Count; ++layer) {
                // A plain scan of the whole crowd, slow but independent of how the query finds its
                // candidates.
                for (const Ref<GameObject>& object : crowd) {
                    const Ref<Collider> collider = object->GetComponent<Collider>();
                    if (object->Layer() != layer || !mask.Contains(layer) ||
                        !collider->IsActiveAndEnabled() || (onlySolids && !isSolid(*collider)))
                        continue;
                    if (Shape::Sphere(center, radius).Overlaps(collider->WorldShape())) {
                        expected.push_back(object->Name());
                    }
                }
            }
            EXPECT_THAT(Names(onlySolids ? Physics::OverlapSphere(center, radius, mask, isSolid)
                                         : Physics::OverlapSphere(center, radius, mask)),
                        testing::ElementsAreArray(expected));
        }
        for (const Ref<GameObject>& object : crowd) {
            // The one far out keeps its place; everyone else is scattered anew, so a query that
            // relied on places from the round before would fail.
            if (object->Position().x < 1e5f) object->SetPosition(somewhere());
        }
        crowd[round]->GetComponent<Collider>()->SetEnabled(false);
        // In the last round, for instance, C0 and C1 are switched off and C3 has gone from Prop to
        // Human, where it must be listed by its creation, not by when it joined.
        crowd[3]->SetLayer(Layers::Named(layers[round]));
    }
}

TEST_F(Queries, RaysFindTheNearestSolidOnTheirLayers) {
    SpawnGround();
    Spawn("Ball", "Prop", {3, 2, 0}, R"("SphereCollider": {})");
    Spawn("Zone", "Prop", {3, 4, 0}, R"("BoxCollider": {"isTrigger": true})");

    // The ray passes through the trigger at height 4 and stops on top of the ball, at 2 + 0.5.
    EXPECT_NEAR(Physics::Raycast({3, 9, 0}, -WorldUp, 100).value().point.y, 2.5f, 0.01f);
    EXPECT_NEAR(Physics::Raycast({3, 9, 0}, -WorldUp, 100, LayerMask::Of(0)).value().distance, 9, 1e-4f);
    // It passes 0.64 from the ball's axis, outside the radius of 0.5 but within the square around
    // it, so a test of bounds alone would name the ball.
    EXPECT_EQ(Physics::Raycast({3.45f, 9, 0.45f}, -WorldUp, 100).value().collider->Owner().Name(), "Ground");
    // Six metres down from 9 end at 3, half a metre short of the ball.
    EXPECT_FALSE(Physics::Raycast({3, 9, 0}, -WorldUp, 6));
    EXPECT_FALSE(Physics::Raycast({3, 9, 0}, WorldUp, 100));
}

TEST_F(Queries, SceneryIsWhatIsSolidAndHasNoBody) {
    SpawnGround();
    Spawn("Zone", "Default", {0, 0, 0}, R"("BoxCollider": {"isTrigger": true})");
    const Ref<Rigidbody> crate = SpawnCrate("Crate", {0, 1, 0});
    const Ref<GameObject> rock = Spawn("Rock", "Prop", {3, 1, 0}, R"("BoxCollider": {})");
    EXPECT_THAT(Names(Physics::StaticColliders()), ElementsAre("Ground", "Rock"));

    // The two swap roles: the rock gains a body and drops out, while the crate loses only its
    // Rigidbody and its remaining collider becomes scenery.
    rock->AddComponent<Rigidbody>();
    crate->Destroy();
    app.Step(2);
    EXPECT_THAT(Names(Physics::StaticColliders()), ElementsAre("Ground", "Crate"));
}

}  // namespace
