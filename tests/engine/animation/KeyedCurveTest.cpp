/*
 * Checks the interpolation between keys of a curve read from JSON: smooth, free of overshoot, and
 * constant outside its keys.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/KeyedCurve.h"

namespace engine {
namespace {

KeyedCurve CurveOf(std::string_view keys) {
    const Json json = ParseJson(keys, "curve");
    const DataSource source{"curve", json};
    KeyedCurve curve;
    curve.Read(DataNode(source));
    return curve;
}

TEST(KeyedCurve, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    const KeyedCurve curve = CurveOf("[[1, 0, 5, 0], [1.1, 90, 5, 0], [3, 100, 5, 0], [4, 100, 7, 0]]");
    EXPECT_EQ(curve.At(0), Vec3(0, 5, 0));
    EXPECT_EQ(curve.At(1.1f), Vec3(90, 5, 0));
    EXPECT_EQ(curve.At(9), Vec3(100, 7, 0));
    for (float time = 1; time < 4; time += 0.05f) {
        EXPECT_LE(curve.At(time).x, 100) << time;
        EXPECT_GE(curve.At(time + 0.05f).x, curve.At(time).x) << time;
    }
}

TEST(KeyedCurve, KeepsItsSpeedThroughAKeyAndThroughJoinedEnds) {
    KeyedCurve curve = CurveOf("[[0, 0, 0, 0], [1, 10, 0, 0], [2, 0, 0, 0], [3, -10, 0, 0], [4, 0, 0, 0]]");
    // The neighbours fall from 10 to -10 over 2 seconds, a slope of -10, so 0.01 past the key x is
    // about -0.1. Unjoined ends start flat; joined, they share a slope of 10.
    EXPECT_NEAR(curve.At(2.01f).x, -0.1, 0.01);
    EXPECT_NEAR(curve.At(0.01f).x, 0, 0.01);

    curve.JoinEnds();
    EXPECT_NEAR(curve.At(0.01f).x, 0.1, 0.01);
    EXPECT_NEAR(curve.At(3.99f).x, -0.1, 0.01);
}

}  // namespace
}  // namespace engine
