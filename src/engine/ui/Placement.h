#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace engine {

/// Where an interface object lies on the screen, and what it inherits from its ancestors. Local points are
/// in canvas units from the lower left corner of the object's rectangle.
struct Placement {
    Rect Area() const { return {{0, 0}, size}; }

    glm::vec2 ToScreen(glm::vec2 local) const { return origin + right * local.x + up * local.y; }
    /// The upright screen rectangle around a local one.
    Rect ToScreen(const Rect& local) const;
    /// Whether the screen point lies in the part of the rectangle that is not clipped away.
    bool Contains(glm::vec2 screenPoint) const;

    glm::vec2 size{0};
    glm::vec2 origin{0};
    glm::vec2 right{1, 0};
    glm::vec2 up{0, 1};
    /// The canvas's scale, without the objects' own: pictures are rendered at this resolution.
    float pixelsPerUnit = 1;
    Rect clip;
    float alpha = 1;
    float brightness = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
