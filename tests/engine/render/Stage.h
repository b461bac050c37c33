/*
 * Gives render tests a running app, a few named assets and a way to ask what colour is seen at a
 * point given in metres. The constructor writes the assets and spawns the camera, after which a
 * test spawns its own objects and calls Shows, which captures a fresh picture through ColorAt.
 * Half the field of view has a tangent of 0.5, and 0.5 * 10 m makes the five metres seen to each
 * side.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "support/TestApp.h"

/// A small screen with a camera ten metres before the origin, which sees five metres to every side there.
class Stage : public testing::Test {
protected:
    static inline const engine::Color BLACK{0, 0, 0, 1}, WHITE{1}, RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1},
        BLUE{0, 0, 1, 1};

    Stage() {
        app.App().screenSize = {100, 100};
        app.WriteData("Cube", R"({"class": "Model", "shapes": [{"slot": 0}]})");
        app.WriteData("Red", R"({"class": "Material", "color": "#ff0000"})");
        app.WriteData("Green", R"({"class": "Material", "color": "#00ff00"})");
        app.Spawn(
            R"({"position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 53.13, "aspect": 1}}})");
    }

    // A test that provokes a logged error fails here even if its own checks pass.
    void TearDown() override { EXPECT_EQ(app.Errors(), std::vector<std::string>{}); }

    /// The drawn colour at a point of the plane z = 0.
    engine::Color ColorAt(float x, float y) {
        const engine::Picture picture = engine::Window::Get().Capture();
        const glm::ivec2 size = picture.Size();
        // The shorter side spans ten metres and rows count downwards: on 100 by 100, the point (3,
        // 2) is pixel (80, 30). There x = 5 would be column 100, one past the last.
        const glm::ivec2 pixel =
            engine::Vec2(size) / 2.0f + engine::Vec2(x, -y) * (std::min(size.x, size.y) / 10.0f);
        return picture.At(pixel.x, pixel.y);
    }

    testing::AssertionResult Shows(float x, float y, engine::Color expected) {
        const engine::Color seen = ColorAt(x, y);
        // The distance covers alpha as well as the three colours.
        if (glm::distance(seen, expected) < 0.03f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    TestApp app;
};
