/*
 * Turns the camera's settings, the screen size and the object's pose into a projection.
 * `HalfExtent` fits the view to the screen, and `ViewProjection` scales that to the near plane.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/Application.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView).Min(1).Max(170).Hint("Vertical, at the authored aspect.");
    type.Field("aspect", &Camera::aspect).Min(0.1).Max(10).Hint("Width over height.");
    type.Field("nearPlane", &Camera::nearPlane).Min(0.01);
    type.Field("farPlane", &Camera::farPlane).Min(1);
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = glm::max(Application::Get().screenSize, 1);
    const float screenAspect = screen.x / screen.y;
    // On a 0.45 screen with the default 0.5625 aspect, the height grows by 1.25 to 0.722, and the
    // half width stays 0.325 as authored.
    const float height = std::tan(glm::radians(fieldOfView) / 2) * std::max(aspect / screenAspect, 1.0f);
    return {height * screenAspect, height};
}

glm::mat4 Camera::ViewProjection() const {
    const Pose pose = Owner().DrawnPose();
    const Vec2 half = HalfExtent() * nearPlane;
    // The inverse of the pose without its scale: move first, then turn back. The conjugate undoes
    // only a unit quaternion.
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

}  // namespace engine
