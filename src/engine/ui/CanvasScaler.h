#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Decides how large the units of the canvas on its object are on the screen.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        /// The canvas is at least as large as the reference in both directions, so nothing is clipped.
        Expand,
        /// The canvas is as wide as the reference (weight 0), as high (1), or in between.
        MatchWidthOrHeight
    };
    friend constexpr auto EnumMembers(Mode) {
        return std::to_array<EnumMember<Mode>>(
            {{"Expand", Mode::Expand}, {"MatchWidthOrHeight", Mode::MatchWidthOrHeight}});
    }

    static void Describe(TypeBuilder<CanvasScaler>& type);

    /// The largest scale at which the reference fits the screen.
    static float Fit(Vec2 screen, Vec2 reference = DEFAULT_RESOLUTION);
    float PixelsPerUnit(Vec2 screen) const;

    void SetReferenceResolution(Vec2 resolution) { referenceResolution = glm::max(resolution, 1.f); }
    /// Counts only in the mode of that name.
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float weight) { matchWidthOrHeight = weight; }

private:
    static inline const Vec2 DEFAULT_RESOLUTION{540, 960};

    Vec2 referenceResolution = DEFAULT_RESOLUTION;
    Mode mode = Mode::Expand;
    float matchWidthOrHeight = 0;
};

}  // namespace engine
