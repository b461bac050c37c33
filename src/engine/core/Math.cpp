/*
 * Vector and rotation helpers on top of GLM that give a defined result where a direction is
 * missing or two rotations nearly coincide. FromEuler and ToEuler share one order of angles and
 * must change together.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{0};
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can push the cosine slightly past 1, where acos would give NaN.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, WorldUp) * glm::angleAxis(radians.x, WorldRight) *
           glm::angleAxis(radians.z, WorldForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = glm::length(Flattened(forward));
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f) return glm::degrees(Vec3{pitch, std::atan2(-right.z, right.x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward)) return NoRotation;
    forward = glm::normalize(forward);
    Vec3 right = glm::cross(up, forward);
    // When `up` is parallel to `forward`, any axis well away from `forward` will do; the cross
    // products below make it perpendicular.
    if (IsZero(right)) right = std::abs(forward.x) < 0.9f ? WorldRight : WorldForward;
    const Vec3 trueUp = glm::normalize(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3(glm::cross(trueUp, forward), trueUp, forward));
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp(t, 0.f, 1.f);
    // A quaternion and its negative are the same rotation, so flipping one picks the shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float alignment = std::abs(glm::dot(from, to));
    // Avoids dividing by an angle near zero below.
    if (alignment > 0.999999f) return to;
    // The dot product is the cosine of half the angle: 0.7071 means 90 degrees, and a limit of 30
    // then goes a third of the way.
    const float angle = 2 * glm::degrees(std::acos(alignment));
    return glm::normalize(glm::slerp(from, to, glm::min(1.f, maxDegrees / angle)));
}

}  // namespace engine
