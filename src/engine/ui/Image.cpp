/*
 * Draws the filled part of either a sprite or a rounded box, with its shadow underneath.
 * `fillAmount` becomes a part of the unit square that starts at the lower left. A box is shortened
 * to that part and keeps its rounded corners, whereas a sprite keeps its whole area and passes the
 * part on, so the picture is cut and not squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("cornerRadius", &Image::cornerRadius).Min(0);
    type.Field("fillAmount", &Image::fillAmount).Min(0).Max(1);
    type.Field("fillUpwards", &Image::fillUpwards).Hint("Instead of from the left");
    type.Method("SetSprite", &Image::SetSprite);
    type.Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::Paint(Painter& painter, const Placement& placement) const {
    // The outline and the shadow are faded by the same alpha, so at zero they would not show
    // either.
    if (color.a <= 0 || fillAmount <= 0 || placement.Area().IsEmpty()) return;
    if (sprite) {
        PaintSprite(painter, placement);
    } else {
        PaintBox(painter, placement);
    }
}

Rect Image::FilledPart() const {
    return {{0, 0}, fillUpwards ? Vec2(1, fillAmount) : Vec2(fillAmount, 1)};
}

void Image::PaintBox(Painter& painter, const Placement& placement) const {
    const Rect area{{0, 0}, placement.size * FilledPart().max};
    if (shadow != Vec2{0}) painter.DrawBox(placement, area.Moved(shadow), cornerRadius, Faded(shadowColor));
    painter.DrawBox(placement, area, cornerRadius, {color, BottomColor()}, outline, Faded(outlineColor));
}

void Image::PaintSprite(Painter& painter, const Placement& placement) const {
    Rect area = placement.Area();
    if (preserveAspect) {
        // The largest size of the sprite's shape that fits: an aspect of 2 in 100 by 100 gets
        // height min(100, 50) = 50 and width 100.
        const float height = std::min(placement.size.y, placement.size.x / sprite->Aspect());
        const Vec2 half = Vec2(height * sprite->Aspect(), height) / 2.f;
        area = {area.Center() - half, area.Center() + half};
    }
    if (shadow != Vec2{0}) {
        painter.DrawSprite(placement, *sprite, area.Moved(shadow), FilledPart(), Faded(shadowColor));
    }
    painter.DrawSprite(placement, *sprite, area, FilledPart(), {color, BottomColor()});
}

}  // namespace engine
