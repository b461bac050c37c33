/*
 * Fires the cannon at props, or damages them directly, and checks how they explode, break apart or
 * play their effects. The fixture spawns the cannon and stores a breakable wall as a template; the
 * tests then place props about 5 units ahead of it and shoot. Props are described as JSON, whose
 * event entries name a target and a method to call, so a visible change in the scene shows that an
 * event was raised.
 */
#include "engine/scene/Layers.h"
#include "levelplay/LevelPlayTest.h"
#include "levelplay/pins/PinCounter.h"
#include "levelplay/props/Hydrant.h"
#include "levelplay/props/RayFireDistruction.h"
#include "units/combat/Hitpoints.h"

using namespace engine;

namespace {

class Props : public LevelPlayTest {
protected:
    Props() {
        SpawnCannon();
        // The template must be stored before a test spawns an object that names it.
        app.WriteData(
            "Wall",
            R"({"layer": "Prop", "components": {"RayFireDistruction": {}, "BoxCollider": {"size": [2, 6, 0.5]}},
            "children": [{"name": "Brick", "position": [0, 1, 0], "components": {"BoxCollider": {"isTrigger": true}},
                          "children": [{"name": "Chip", "components": {"BoxCollider": {"isTrigger": true}}}]}]})");
    }
};

TEST_F(Props, ABarrelKnocksDownBreaksAndThrowsWhatIsInRange) {
    // With radius 5 around the barrel, the near pin at distance 3 and the wall at 4 are in range,
    // while the other pin at 9 is not. That leaves one pin standing.
    const Ref<GameObject> level = app.Spawn(R"({"components": {"PinCounter": {}}, "children": [
        {"name": "Barrel", "layer": "Prop", "position": [0, 0, 5], "components": {"BoxCollider": {"size": [1, 6, 1]},
            "Barrel": {"_explosionRadius": 5, "_explosionForce": 2000, "_explosionMask": ["Pin", "Prop"],
                       "OnExplosion": [{"target": ".", "method": "Destroy"}]}}},
        {"template": "Pin", "name": "Near", "position": [3, 0, 5]},
        {"template": "Pin", "position": [9, 0, 5]},
        {"template": "Wall", "position": [-4, 0, 5]}]})");
    Shoot();
    EXPECT_FALSE(level->FindDescendant("Barrel"));
    EXPECT_FALSE(level->FindDescendant("Wall"));
    EXPECT_EQ(PinCounter::Instance()->PinCountLeft(), 1);
    // It stood at x = 3, so it has been thrown away from the barrel.
    EXPECT_GT(level->FindDescendant("Near")->FindDescendant("Hips")->Position().x, 4);
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

TEST_F(Props, APreBrokenObjectLeavesItsPiecesWhereTheyWere) {
    const Ref<GameObject> wall = app.Spawn(R"({"template": "Wall", "position": [0, 0, 5]})");
    const Ref<GameObject> chip = wall->FindDescendant("Chip");
    EXPECT_FALSE(chip->IsActiveSelf());
    Shoot();
    EXPECT_FALSE(wall);
    EXPECT_TRUE(chip->IsActive());
    // The chip has left the wall's hierarchy, which is why it outlives the wall. Its world
    // position is kept: the wall's (0, 0, 5) plus the brick's (0, 1, 0).
    EXPECT_FALSE(chip->Parent());
    EXPECT_EQ(chip->Position(), Vec3(0, 1, 5));

    const Ref<GameObject> stays = app.Spawn(R"({"template": "Wall"})");
    // With false the object itself stays, and its pieces appear while still under it.
    stays->GetComponent<RayFireDistruction>()->Distruct(false);
    app.Step();
    EXPECT_TRUE(IsShown(stays, "Chip"));
}

TEST_F(Props, AHydrantRestsUntilItIsHitAndPlaysOnce) {
    const Ref<GameObject> hydrant = app.Spawn(R"({"layer": "Prop", "position": [0, 1.5, 5], "components": {
        "Rigidbody": {"mass": 50}, "BoxCollider": {"size": [1, 3, 1]},
        "Hydrant": {"OnFirstCollision": [{"target": "Jet", "method": "SetActive", "argument": true}]}},
        "children": [{"name": "Jet", "active": false}]})");
    // The box is 3 high with its centre at 1.5, so it stands on the ground. That resting contact
    // must not count as a hit.
    app.RunFor(1);
    EXPECT_FALSE(IsShown(hydrant, "Jet"));
    Shoot();
    EXPECT_TRUE(IsShown(hydrant, "Jet"));
    // The component is gone after the hit, so a second collision cannot play the effect again.
    EXPECT_FALSE(hydrant->GetComponent<Hydrant>());
}

TEST_F(Props, ADestructablePlaysItsEffectASecondAfterItsDeath) {
    const Ref<GameObject> prop = app.Spawn(R"({"layer": "Prop", "components": {"Hitpoints": {},
        "Destructable": {"OnDestructFX": [{"target": ":Destructable", "method": "Disable"}]}}})");
    app.Step();
    prop->GetComponent<Hitpoints>()->TakeDamage(10, {});
    app.RunFor(0.9);
    // The layer serves as the sign of the delayed step: unchanged after 0.9 seconds, switched
    // after 1.1.
    EXPECT_EQ(prop->Layer(), Layers::Named("Prop"));
    app.RunFor(0.2);
    EXPECT_EQ(prop->Layer(), Layers::Named("DeadUnit"));
}

}  // namespace
