/*
 * Draws small scenes and compares single pixels with colours worked out by hand from the camera,
 * the light, the fog and the blending. Most tests place cubes of a named material, capture the
 * picture through the base fixture and read a point of the plane z = 0. A capture needs no frame
 * step, so a change to an object or a material must show in the very next picture. Without a
 * Light, the tests expect material colours unshaded.
 */
#include "engine/assets/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Stage.h"

using namespace engine;

namespace {

class RendererTest : public Stage {
protected:
    // The material name goes into the JSON as it is, so it must be the key of a material that has
    // been written. The cube is a root here, which makes its local pose its world pose.
    Ref<GameObject> SpawnCube(const std::string& material, Vec3 position, Vec3 scale = Vec3{1}) {
        const auto cube = app.Spawn(R"({"components": {"MeshRenderer": {"model": "Cube", "materials": [")" +
                                    material + R"("]}}})");
        cube->SetLocalPose({position, NoRotation, scale});
        return cube;
    }
};

TEST_F(RendererTest, XIsRightYIsUpAndZLeadsAway) {
    SpawnCube("Red", {3, 2, 0});
    // The wall lies behind the red cube and fills the view, so green at the mirrored points rules
    // out a flipped axis, and red in front of it shows that greater z is farther away.
    SpawnCube("Green", {0, 0, 3}, {20, 20, 1});
    EXPECT_TRUE(Shows(3, 2, RED));
    EXPECT_TRUE(Shows(-3, 2, GREEN));
    EXPECT_TRUE(Shows(3, -2, GREEN));
}

TEST_F(RendererTest, PositiveYawTurnsForwardToTheRight) {
    const auto pivot = GameObject::Create("Pivot");
    SpawnCube("Red", {0, 0, 3})->SetParent(pivot);
    // A quarter turn takes the cube from (0, 0, 3) to (3, 0, 0).
    pivot->SetRotation(FromEuler({0, 90, 0}));
    EXPECT_TRUE(Shows(3, 0, RED));
}

TEST_F(RendererTest, TheAuthoredViewStaysWholeOnAnyScreen) {
    SpawnCube("Red", {4.5f, 4.5f, 0});
    // A square, a tall and a wide screen. The ten metres of the view must fit the shorter side: at
    // 240 by 80 a metre is 8 pixels, so x = 4.5 is found at column 120 + 36 = 156.
    for (const glm::ivec2 size : {glm::ivec2{100, 100}, {60, 200}, {240, 80}}) {
        app.App().screenSize = size;
        EXPECT_TRUE(Shows(4.5f, 4.5f, RED)) << size.x;
        EXPECT_TRUE(Shows(3, 4.5f, BLACK)) << size.x;
    }
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndSpareUnlitSurfaces) {
    app.WriteData("Glow", R"({"class": "Material", "color": "#00ff00", "lit": false})");
    // The light travels along about (0.81, -0.34, 0.47). From the cube at z = -2 to the wall's
    // face at z = 0 it shifts by 2 * 0.81 / 0.47 = 3.5 to the right and 1.5 down, which is where
    // the shadow is sought.
    app.Spawn(R"({"rotation": [20, 60, 0], "components": {"Light":
        {"color": [1, 1, 1, 1], "ambientAbove": [0.3, 0.3, 0.3, 1], "ambientBelow": [0.3, 0.3, 0.3, 1]}}})");
    const auto wall = SpawnCube("Green", {0, 0, 0.5f}, {20, 20, 1})->GetComponent<MeshRenderer>();
    SpawnCube("Red", {0, 0, -2});
    EXPECT_NEAR(ColorAt(3.5f, -1.5f).g, 0.3f, 0.02f);
    // Outside the shadow the sun adds the cosine of its angle to the wall: 0.3 + cos 60 * cos 20 =
    // 0.77. In the shadow the ambient 0.3 is all that remains.
    EXPECT_NEAR(ColorAt(-3.5f, -1.5f).g, 0.77f, 0.05f);

    wall->SetMaterials({Assets::Load<Material>("Glow")});
    EXPECT_TRUE(Shows(3.5f, -1.5f, GREEN));
}

TEST_F(RendererTest, ChangingAMaterialChangesAllThatShareIt) {
    SpawnCube("Red", {-2, 0, 0});
    SpawnCube("Red", {2, 0, 0});
    // Stands behind the right cube alone, so that the two cubes blend with different backgrounds.
    SpawnCube("Green", {3, 0, 3}, {4, 4, 1});
    EXPECT_TRUE(Shows(-2, 0, RED));

    const auto material = Assets::Load<Material>("Red");
    material->SetColor("_Color", {0, 0, 1, 0.5f});
    // Half of blue over black gives 0.5 blue; over the green wall, half of the green stays as
    // well.
    EXPECT_TRUE(Shows(-2, 0, {0, 0, 0.5f, 1}));
    EXPECT_TRUE(Shows(2, 0, {0, 0.5f, 0.5f, 1}));
    EXPECT_THROW(material->SetColor("_Tint", RED), std::invalid_argument);
}

TEST_F(RendererTest, OnlyEnabledRenderersOfLiveObjectsAreDrawn) {
    const auto cube = SpawnCube("Red", Vec3{0});
    cube->SetActive(false);
    EXPECT_TRUE(Shows(0, 0, BLACK));
    cube->SetActive(true);
    EXPECT_TRUE(Shows(0, 0, RED));
    cube->DestroyNow();
    EXPECT_TRUE(Shows(0, 0, BLACK));
}

TEST_F(RendererTest, ShapesFollowTheDrawnPoseOfTheirBone) {
    app.WriteData("Figure", R"({"class": "Model", "shapes": [
        {"bone": "Head", "position": [0, 2, 0], "color": "#0000ff"}, {"slot": 3}]})");
    // Head is a sibling of the renderer's object, so the bone has to be found by name outside the
    // renderer's own branch. The blue shape lands at (-3, 0) + (0, 2); the shape without a bone
    // stays at the renderer and, having no material in slot 3, is expected white.
    const auto figure = app.Spawn(R"({"children": [{"name": "Head", "position": [-3, 0, 0]},
        {"name": "Look", "components": {"SkinnedMeshRenderer": {"model": "Figure"}}}]})");
    EXPECT_TRUE(Shows(-3, 2, BLUE));
    EXPECT_TRUE(Shows(0, 0, WHITE));

    figure->FindDescendant("Head")->SetDrawnPose(Pose{{3, 0, 0}});
    EXPECT_TRUE(Shows(3, 2, BLUE));
    EXPECT_TRUE(Shows(-3, 2, BLACK));
}

TEST_F(RendererTest, ALineRunsThroughItsLocalPoints) {
    const auto line =
        app.Spawn(
               R"({"position": [0, 2, 0], "components": {"LineRenderer": {"material": "Red", "width": 0.6}}})")
            ->GetComponent<LineRenderer>();
    // Point 0 is not set and is expected at the local origin, so the line runs from (0, 2) to (4,
    // 2) and down to (4, -3) in the world.
    line->SetPositionCount(3);
    line->SetPosition(1, {4, 0, 0});
    line->SetPosition(2, {4, -5, 0});
    EXPECT_TRUE(Shows(2, 2, RED));
    EXPECT_TRUE(Shows(4, -1, RED));
    EXPECT_THROW(line->SetPosition(3, Vec3{0}), std::out_of_range);

    line->SetPositionCount(0);
    EXPECT_TRUE(Shows(2, 2, BLACK));
}

TEST_F(RendererTest, TheSkyLiesBehindTheWorldAndFogsWhatIsFar) {
    app.Spawn(R"({"components": {"Sky": {"lowColor": "#00ff00", "highColor": "#0000ff",
        "gradientAngles": [-10, 10], "fogRange": [20, 40]}}})");
    SpawnCube("Red", {0, 0, 20.5f}, {4, 4, 1});
    // A height of 4 m at a distance of 10 m is about 22 degrees, beyond the gradient's 10, so the
    // pure end colours show.
    EXPECT_TRUE(Shows(0, 4, BLUE));
    EXPECT_TRUE(Shows(0, -4, GREEN));
    // The cube's face is 30 m from the camera, halfway through the fog range. Half red and half
    // green shows that the fog takes the sky's low colour.
    EXPECT_TRUE(Shows(0, 0, {0.5f, 0.5f, 0, 1}));
}

TEST_F(RendererTest, EdgesAreSmoothUntilTheMachineKeepsFallingBehind) {
    // The cube's right edge halves a column of pixels.
    SpawnCube("Red", {-0.95f, 0, 0.5f}, {2, 2, 1});
    // Steps and draws the given number of frames, then reads the halved column. The runs share one
    // app, so the two that must leave smoothing on come before the one that ends it.
    const auto edgeAfter = [&](int frames, double frameTime) {
        for (int i = 0; i < frames; ++i) {
            app.App().Step(frameTime);
            Window::Get().DrawOffscreen();
        }
        return ColorAt(0.05f, 0).r;
    };
    EXPECT_NEAR(edgeAfter(10, 0.2), 0.5f, 0.1f);
    EXPECT_NEAR(edgeAfter(60, 1.0 / 30), 0.5f, 0.1f);
    // Without smoothing the pixel is either fully red or black, and both lie 0.5 from the middle.
    EXPECT_NEAR(std::abs(edgeAfter(60, 1.0 / 20) - 0.5f), 0.5f, 0.01f);
}

}  // namespace
