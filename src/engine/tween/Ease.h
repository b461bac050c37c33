/*
 * Offers a few easing curves as an enum with a table of names, and one function, usable at compile
 * time, that turns a linear progress into that of the curve.
 */
#pragma once

#include <array>

#include "engine/core/Enum.h"

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

constexpr auto EnumMembers(Ease) {
    return std::to_array<EnumMember<Ease>>({{"Linear", Ease::Linear},
                                            {"OutQuad", Ease::OutQuad},
                                            {"InOutQuad", Ease::InOutQuad},
                                            {"OutBack", Ease::OutBack}});
}

/// Bends a progress in 0..1, keeping both ends. `OutBack` overshoots by a tenth on the way.
constexpr float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            // The halves meet in the middle: at t = 0.5 both 2 * 0.25 and 1 - 2 * 0.25 give 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutBack:
            // The bracket turns negative past t = 0.37, which lifts the result above 1; the peak
            // is about 1.1 near t = 0.58.
            return 1 - left * left * (1 - 2.7f * t);
    }
    return t;
}

}  // namespace engine
