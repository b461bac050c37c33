#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/ui/Rect.h"

namespace engine {

/// One of the nine points of a rectangle, or one of its strips, or all of it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    StretchBottom,
    Left,
    Center,
    Right,
    StretchWidth,
    TopLeft,
    Top,
    TopRight,
    StretchTop,
    StretchLeft,
    StretchHeight,
    StretchRight,
    Stretch,
};

constexpr auto EnumMembers(Anchor) {
    using enum Anchor;
    return std::to_array<EnumMember<Anchor>>({
        {"BottomLeft", BottomLeft},
        {"Bottom", Bottom},
        {"BottomRight", BottomRight},
        {"StretchBottom", StretchBottom},
        {"Left", Left},
        {"Center", Center},
        {"Right", Right},
        {"StretchWidth", StretchWidth},
        {"TopLeft", TopLeft},
        {"Top", Top},
        {"TopRight", TopRight},
        {"StretchTop", StretchTop},
        {"StretchLeft", StretchLeft},
        {"StretchHeight", StretchHeight},
        {"StretchRight", StretchRight},
        {"Stretch", Stretch},
    });
}

/// The anchor as a part of the unit square. The members form a table of four rows and four columns: start,
/// middle, end, all.
inline Rect AreaOf(Anchor anchor) {
    constexpr float MIN[] = {0, 0.5f, 1, 0};
    constexpr float MAX[] = {0, 0.5f, 1, 1};
    const unsigned column = static_cast<unsigned>(anchor) % 4;
    const unsigned row = static_cast<unsigned>(anchor) / 4 % 4;
    return {{MIN[column], MIN[row]}, {MAX[column], MAX[row]}};
}

}  // namespace engine
