/*
 * Does rectangle arithmetic on a lower left and an upper right corner, returning new values and
 * leaving the original as it is. The corners are not put in order, so a result may be inverted,
 * which counts as empty.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// An axis-aligned rectangle, y up.
struct Rect {
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) / 2.f; }
    // The negated form makes a rectangle with a NaN corner empty as well.
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Rect Moved(glm::vec2 offset) const { return {min + offset, max + offset}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    /// Margins are left, top, right, bottom.
    Rect Inset(glm::vec4 margins) const {
        return {min + glm::vec2(margins[0], margins[3]), max - glm::vec2(margins[2], margins[1])};
    }
    // Spans of 0 to 10 and 20 to 30 give a min of 20 and a max of 10, hence an empty result.
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;

    glm::vec2 min{0};
    glm::vec2 max{0};
};

}  // namespace engine
