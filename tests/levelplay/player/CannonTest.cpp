/*
 * Plays the cannon with simulated drags and checks its aim, force, shot count, spare figures and
 * trajectory preview. A test spawns the cannon before it reads cannon or canon, and sets
 * preferences before the spawn where they matter. A gesture queues finger input, so its result is
 * read after the app has stepped through the frames that handle it.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "levelplay/LevelPlayTest.h"
#include "levelplay/player/PlayerMove.h"
#include "levelplay/player/Shots.h"

using namespace engine;

namespace {

class Cannon : public LevelPlayTest {
protected:
    float Force() const { return cannon->GetComponentInChildren<PlayerMove>()->Force(); }
    Vec3 Angles() const { return ToEuler(canon->Owner().LocalRotation()); }

    int ShownFigures() const {
        return static_cast<int>(std::ranges::count_if(cannon->Children(), [](const Ref<GameObject>& child) {
            return child->Name().starts_with("Ammo") && child->IsActive();
        }));
    }
};

TEST_F(Cannon, TheAimStartsFromTheMiddleStopsAtItsBoundsAndLeavesThemAtOnce) {
    SpawnCannon();
    EXPECT_EQ(Force(), 0);
    Shoot({500, 30});
    EXPECT_NEAR(Angles().y, 30, 1e-3);
    EXPECT_NEAR(Force(), 18, 1e-3);

    // A pixel is worth 0.1, so the first drag asked for 50 degrees and stopped at 30, and its 30
    // pixels raised the force from 15 to 18. Here 50 pixels left give 25 at once; a stored surplus
    // would still leave the yaw at 30. The force would fall by 29 and stops at 5.
    Shoot({-50, -290});
    EXPECT_NEAR(Angles().y, 25, 1e-3);
    EXPECT_NEAR(Angles().x, -10, 1e-3);
    EXPECT_EQ(Force(), 5);
}

TEST_F(Cannon, ATapOrADragDuringTheCooldownFiresNothing) {
    SpawnCannon();
    Drag({0, 0});
    EXPECT_EQ(canon->shots, 3);
    Drag();
    app.RunFor(0.9);
    // Were the aim live during the cooldown, these 100 pixels would turn it by 10 degrees.
    Drag({100, 0});
    EXPECT_EQ(canon->shots, 2);
    EXPECT_NEAR(Angles().y, 0, 1e-3);
}

TEST_F(Cannon, EveryBoneLeavesWithTheForceAlongTheMuzzleAfterTheDelay) {
    SpawnCannon();
    int bones = 0;
    canon->OnFireFX.Add([&] {
        const Ref<GameObject> model = World::FindWithTag("Zombie").at(0)->FindDescendant("Model");
        EXPECT_LT(Angle(model->Up(), canon->Owner().Forward()), 0.1f);
        for (const Ref<Rigidbody>& bone : model->GetComponentsInChildren<Rigidbody>()) {
            EXPECT_LT(glm::distance(bone->Velocity(), canon->Owner().Forward() * 20.f), 1e-3f);
            // The counter proves that the handler ran, since a loop over no bones would pass
            // without checking anything.
            ++bones;
        }
    });
    Drag({100, 50});
    app.Step(5);
    EXPECT_EQ(bones, 0);
    app.Step();
    EXPECT_EQ(bones, 11);
}

TEST_F(Cannon, TheCountIsTheDefaultPlusTheBonusAsFarAsFiguresShowIt) {
    // The count is 3 plus the bonus, at least 1 and at most one more than the figures, because one
    // shot has no figure of its own. With bonus 2 and 3 figures, 5 becomes 4. The largest int must
    // not overflow in the sum.
    const struct {
        int bonus, figures, shots, shown;
    } cases[] = {{0, 4, 3, 2}, {2, 3, 4, 3}, {-5, 2, 1, 0}, {INT32_MAX, 1, 2, 1}};
    for (const auto& [bonus, figures, shots, shown] : cases) {
        Preferences::SetInt("BonusShots", bonus);
        SpawnCannon(figures);
        EXPECT_EQ(canon->shots, shots);
        EXPECT_EQ(ShownFigures(), shown);
    }
}

TEST_F(Cannon, FiguresJumpInOneByOneAndABonusGivesShotsBack) {
    SpawnCannon(4);
    Shoot();
    EXPECT_FALSE(IsShown(cannon, "Loaded"));
    app.RunFor(0.8);
    EXPECT_TRUE(IsShown(cannon, "Loaded"));
    EXPECT_FALSE(cannon->FindDescendant("Ammo0"));
    EXPECT_LT(Angle(cannon->FindDescendant("Barrel")->Forward(), canon->Owner().Forward()), 0.1f);

    // Two shots are left here. The count is set anew to 3 + 1 = 4, so the spent shot returns as
    // well.
    cannon->GetComponent<Shots>()->AddBonusShot();
    EXPECT_EQ(Preferences::GetInt("BonusShots"), 1);
    EXPECT_EQ(canon->shots, 4);
    EXPECT_EQ(ShownFigures(), 3);
}

TEST_F(Cannon, ABonusDuringTheLastShotsDelayMovesNoFigure) {
    SpawnCannon(4);
    canon->shots = 1;
    // Drag returns while the firing delay is still pending, so the bonus arrives between the
    // release and the last shot.
    Drag();
    cannon->GetComponent<Shots>()->AddBonusShot();
    app.RunFor(3);
    EXPECT_EQ(ShownFigures(), 3);
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

TEST_F(Cannon, ThePreviewShowsDuringADragAndMarksWhereItsCurveMeetsTheGround) {
    SpawnCannon();
    EXPECT_FALSE(IsShown(cannon, "Curve"));
    Hold({0, -50});
    const Ref<LineRenderer> line = cannon->GetComponentInChildren<LineRenderer>();
    // The points are in the cannon's own space: point 10 lies 0.2 * 10 ahead and 0.003 * 100
    // below.
    EXPECT_LT(glm::distance(line->Position(10), Vec3(0, -0.3f, 2)), 1e-4f);

    // 1 + 0.2 i sin 10° - 0.003 i² cos 10° = 0 at i = 25.2.
    const Ref<GameObject> marker = cannon->FindDescendant("Marker");
    // The drop tilts with the cannon, so z = 0.2 * 25.2 cos 10° + 0.003 * 25.2² sin 10° = 4.96 +
    // 0.33.
    EXPECT_LT(glm::distance(marker->Position(), Vec3(0, 0, 5.29f)), 0.02f);

    // A curve that stays above the ground leaves the marker alone.
    cannon->SetPosition({0, 50, 0});
    // Read after the lift, because the marker hangs under the cannon and moves with it.
    const Vec3 before = marker->Position();
    Input::QueueFingerMove({200, 900});
    app.Step();
    EXPECT_LT(glm::distance(marker->Position(), before), 1e-3f);

    Release();
    EXPECT_FALSE(IsShown(cannon, "Curve"));
    EXPECT_EQ(line->PositionCount(), 0);
}

}  // namespace
