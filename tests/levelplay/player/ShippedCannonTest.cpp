/*
 * Launches the game with its own cannon and compares the predicted landing point with the real
 * one. For each drag it reads the marker while the finger is still down, releases, and waits until
 * a watcher on the ground has recorded where the hips were at the first contact.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "levelplay/player/PlayerMove.h"
#include "support/GameApp.h"
#include "units/body/Ragdoll.h"

using namespace engine;

namespace {

class GroundWatch final : public Component {
public:
    std::optional<Vec3> hipsAtLanding;

private:
    void OnContact(Collider&) override {
        // Later contacts of the same body must not replace the first landing.
        if (hipsAtLanding) return;
        hipsAtLanding = Flattened(World::Find<Ragdoll>()->Owner().FindDescendant("Hips")->Position());
    }
};

TEST(ShippedCannon, TheMarkerLiesWhereTheBodyFirstLandsOverTheWholeForceRange) {
    std::vector<float> forces;
    for (const Vec2 drag : {Vec2{0, -400}, {-200, -70}, {0, 1}, {100, 70}, {-50, 400}}) {
        // A new app for each drag makes the aim start from the same state, so the forces do not
        // build on one another.
        GameApp app;
        app.WriteData("levels/Pins1", "{}");
        app.Launch();
        app.RunFor(1);
        Ref<GroundWatch> ground;
        for (const Ref<GameObject>& root : World::Roots()) {
            if (const auto found = root->FindDescendant("Ground"))
                ground = found->AddComponent<GroundWatch>();
        }

        const Vec2 start{270, 450};
        Input::QueueFingerDown(start);
        app.Step();
        Input::QueueFingerMove(start + drag);
        app.Step(2);
        const Ref<PlayerMove> aim = World::Find<PlayerMove>();
        // Read before the release, while the preview still follows the aim.
        const Vec3 marker = aim->Owner().FindDescendant("Marker")->Position();
        forces.push_back(aim->Force());
        Input::QueueFingerUp();

        ASSERT_TRUE(app.RunUntil([&] { return ground->hipsAtLanding.has_value(); }, 3));
        // The marker is 1.9 m wide, and which limb of the spinning body comes down first is chance.
        EXPECT_LT(glm::distance(*ground->hipsAtLanding, marker), 1.3f) << "force " << forces.back();
    }
    // Shows that the drags really spread the force from 11 to 19; otherwise the landings could all
    // pass at one force.
    EXPECT_EQ(forces.front(), 11);
    EXPECT_EQ(forces.back(), 19);
}

}  // namespace
