#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A tinted sprite or, without one, a rounded box. Only a box has an outline, which lies inside it.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Image() : Graphic(true) {}

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }

    /// The part that is shown, 0..1: a sprite is cut off, a box gets shorter.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Paint(Painter& painter, const Placement& placement) const override;

private:
    /// The filled part of the unit square.
    Rect FilledPart() const;
    void PaintBox(Painter& painter, const Placement& placement) const;
    void PaintSprite(Painter& painter, const Placement& placement) const;

    Ref<Sprite> sprite;
    bool preserveAspect = true;
    float cornerRadius = 0;
    float fillAmount = 1;
    bool fillUpwards = false;
};

}  // namespace engine
