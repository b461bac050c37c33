#include "engine/render/Light.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

/// What is higher above the ground throws no shadow.
constexpr float CASTER_HEIGHT = 20;
/// Keeps the shadows of a setting sun finite.
constexpr float LEAST_SUN_HEIGHT = 0.1f;

}  // namespace

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color);
    type.Field("ambientAbove", &Light::ambientAbove);
    type.Field("ambientBelow", &Light::ambientBelow);
    type.Field("shadowArea", &Light::shadowArea)
        .Min(0.1)
        .Hint("The width and depth of the level ground around the object on which shadows fall.");
}

glm::mat4 Light::ShadowProjection() const {
    const Vec3 ray = Owner().Forward();
    const Vec2 slide = Vec2{ray.x, ray.z} / std::max(-ray.y, LEAST_SUN_HEIGHT);
    const glm::mat3 ontoGround{Vec3{1, 0, 0}, Vec3{slide, -1}, Vec3{0, 1, 0}};
    const Vec3 half{shadowArea / 2.0f, CASTER_HEIGHT};
    return glm::scale(glm::mat4(1), 1.0f / half) * glm::translate(glm::mat4(ontoGround), -Owner().Position());
}

}  // namespace engine
