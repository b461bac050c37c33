/*
 * Pins down the rotation conventions by turning known axes and comparing within a thousandth.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, EulerAnglesAreLeftHandedAndApplyInTheOrderZXY) {
    ExpectNear(FromEuler({0, 90, 0}) * WorldForward, WorldRight);
    ExpectNear(FromEuler({90, 0, 0}) * WorldForward, -WorldUp);
    // The roll takes right to up, the pitch up to forward, the yaw forward to right.
    ExpectNear(FromEuler({90, 90, 90}) * WorldRight, WorldRight);
    ExpectNear(ToEuler(FromEuler({-20, 135, 40})), {-20, 135, 40});
    // At a pitch of 90 yaw and roll turn about the same axis, so many angle pairs fit; the one
    // with no roll is expected.
    ExpectNear(ToEuler(FromEuler({90, 30, 0})), {90, 30, 0});
}

TEST(Math, LookRotationFacesAnyDirection) {
    for (const Vec3 direction : {Vec3(3, 1, -2), Vec3(0, 0, -1), Vec3(0, 5, 0), Vec3(0, -1, 0)}) {
        ExpectNear(LookRotation(direction) * WorldForward, Normalized(direction));
    }
    ExpectNear(LookRotation(-WorldUp, WorldForward) * WorldUp, WorldForward);
}

TEST(Math, RotateTowardsTakesTheShortWayAndStopsAtTheTarget) {
    // From 170 to -160 is 30 degrees across 180, not 330 back. A step of 20 reaches 190, which
    // reads as -170; a step of 90 must not overshoot.
    const Quat from = FromEuler({0, 170, 0}), to = FromEuler({0, -160, 0});
    ExpectNear(ToEuler(RotateTowards(from, to, 20)), {0, -170, 0});
    ExpectNear(ToEuler(RotateTowards(from, to, 90)), {0, -160, 0});
}

}  // namespace
