#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees; a positive yaw turns right and a
/// positive pitch looks down. GLM leaves vectors uninitialised: write `Vec3 v{0}`.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
/// Red, green, blue and alpha in 0..1. In data also "#rrggbb" or "#rrggbbaa".
using Color = glm::vec4;

inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}

/// True for a vector too short to have a direction.
inline bool IsZero(Vec3 v) {
    return SquaredLength(v) < 1e-10f;
}

/// The vector without its vertical part.
inline Vec3 Flattened(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Tests the minimum first and, unlike std::clamp, accepts a minimum above the maximum.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

/// The unit vector, or zero for a vector of length 1e-5 or less.
Vec3 Normalized(Vec3 v);

/// The unsigned angle; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);

/// Applies the angles in the order z, x, y.
Quat FromEuler(Vec3 degrees);

/// Pitch in -90..90, yaw and roll in -180..180.
Vec3 ToEuler(Quat rotation);

/// The rotation that faces `forward` with its up axis as near `up` as possible; none for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);

/// The normalised linear blend along the shorter way, with `t` clamped to 0..1.
Quat Nlerp(Quat from, Quat to, float t);

/// Turns `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine
