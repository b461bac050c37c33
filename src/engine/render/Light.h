#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/Listed.h"

namespace engine {

/// The sun, which shines along its object's forward axis, and the light that fills its shadows.
class Light final : public Listed<Light> {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// Takes a point to clip space: x and y tell where its shadow lands in the shadow area, z how low it is.
    glm::mat4 ShadowProjection() const;

    Color color{0.4f, 0.38f, 0.3f, 1};
    /// What reaches a surface that faces up, and one that faces down, without the sun.
    Color ambientAbove{0.65f, 0.67f, 0.78f, 1};
    Color ambientBelow{0.55f, 0.5f, 0.55f, 1};

private:
    Vec2 shadowArea{40};
};

}  // namespace engine
