#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/Listed.h"

namespace engine {

/// Looks along its object's forward axis; `Camera::Main()` is the one that draws. Whatever it shows at its
/// authored aspect ratio stays in view on any screen: a narrower one adds height, a wider one width.
class Camera final : public Listed<Camera> {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfExtent() const;
    glm::mat4 ViewProjection() const;

private:
    float fieldOfView = 60;
    float aspect = 9.0f / 16;
    float nearPlane = 1;
    float farPlane = 200;
};

}  // namespace engine
