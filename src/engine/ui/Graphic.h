#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace engine {

class Painter;

/// Something drawn in its object's rectangle: parents before children, components in their order.
class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type) {
        type.Field("color", &Graphic::color);
        type.Field("bottomColor", &Graphic::bottomColor)
            .Hint("Makes the colour a gradient from the top down");
        type.Field("outline", &Graphic::outline).Min(0).Max(100);
        type.Field("outlineColor", &Graphic::outlineColor);
        type.Field("shadow", &Graphic::shadow).Hint("The shadow's offset; zero for none");
        type.Field("shadowColor", &Graphic::shadowColor);
        type.Field("raycastTarget", &Graphic::raycastTarget);
        type.Method("SetColor", &Graphic::SetColor);
    }

    /// The alpha fades the gradient, the outline and the shadow as well.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether the rectangle stops the finger, however transparent its colour.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }

    virtual void Paint(Painter& painter, const Placement& placement) const = 0;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget(raycastTarget) {}

    Color Faded(Color other) const { return {Vec3(other), other.a * color.a}; }
    Color BottomColor() const { return bottomColor ? Faded(*bottomColor) : color; }

    Color color{1};
    std::optional<Color> bottomColor;
    float outline = 0;
    Color outlineColor{0.15f, 0.19f, 0.36f, 1};
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.3f};

private:
    bool raycastTarget;
};

}  // namespace engine
