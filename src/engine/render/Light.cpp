#include "engine/render/Light.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

/// How far towards the sun from the box an object still throws its shadow into it.
constexpr float CASTER_REACH = 20;

}  // namespace

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color);
    type.Field("ambientAbove", &Light::ambientAbove);
    type.Field("ambientBelow", &Light::ambientBelow);
    type.Field("shadowBox", &Light::shadowBox)
        .Min(0.1)
        .Hint("The size of the box around the object, along the world's axes, in which shadows fall.");
}

glm::mat4 Light::ShadowProjection() const {
    const glm::mat3 toLight = glm::mat3_cast(glm::conjugate(Owner().Rotation()));
    Vec3 half{0};
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(toLight[axis]) * shadowBox[axis] / 2.0f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -half.z - CASTER_REACH, half.z) *
           glm::translate(glm::mat4(toLight), -Owner().Position());
}

}  // namespace engine
