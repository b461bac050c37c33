/*
 * Carries rectangles from an object's local units to the screen, and screen points back, by its
 * origin and two axis vectors.
 */
#include "engine/ui/Placement.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace engine {

Rect Placement::ToScreen(const Rect& local) const {
    const glm::vec2 half = (glm::abs(right) * local.Size().x + glm::abs(up) * local.Size().y) / 2.f;
    const glm::vec2 center = ToScreen(local.Center());
    return {center - half, center + half};
}

bool Placement::Contains(glm::vec2 screenPoint) const {
    const glm::mat2 axes(right, up);
    // Axes of zero length or in one direction have no inverse, so an object scaled flat contains
    // no point.
    if (glm::determinant(axes) == 0 || clip.IsEmpty() || !clip.Contains(screenPoint)) return false;
    return Area().Contains(glm::inverse(axes) * (screenPoint - origin));
}

}  // namespace engine
