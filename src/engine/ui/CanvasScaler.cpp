/*
 * Computes the scale of a canvas from the screen and a reference resolution, either by fitting the
 * whole reference or by weighting the two ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    // Both ways of scaling divide by this, hence the minimum.
    type.Field("referenceResolution", &CanvasScaler::referenceResolution).Min(1);
    type.Field("mode", &CanvasScaler::mode);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight).Min(0).Max(1);
}

float CanvasScaler::Fit(Vec2 screen, Vec2 reference) {
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float CanvasScaler::PixelsPerUnit(Vec2 screen) const {
    if (mode == Mode::Expand) return Fit(screen, referenceResolution);
    const Vec2 ratio = screen / referenceResolution;
    // A weighted geometric mean: ratios of 1 and 4 at weight 0.5 give 1 * 2 = 2.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace engine
