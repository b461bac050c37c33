#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// An interface object's rectangle inside its parent's, in canvas units with y up. An object without one
/// fills its parent. The object's own local position, scale and roll apply on top, around the pivot, and
/// disturb no layout: they are what animations move.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The present width and height of any object under a canvas.
    static Vec2 ExtentOf(const GameObject& object);
    Vec2 Extent() const { return ExtentOf(Owner()); }
    /// From the lower left corner of a parent of that size.
    Rect Within(Vec2 parentExtent) const;

    /// Anchors are parts of the parent, the pivot a part of this rectangle; (0, 0) is the lower left.
    Vec2 AnchorMin() const { return anchorMin.value_or(AreaOf(anchor).min); }
    void SetAnchorMin(Vec2 value) { anchorMin = value; }
    Vec2 AnchorMax() const { return anchorMax.value_or(AreaOf(anchor).max); }
    void SetAnchorMax(Vec2 value) { anchorMax = value; }
    Vec2 Pivot() const { return pivot.value_or(AreaOf(anchor).Center()); }
    void SetPivot(Vec2 value) { pivot = value; }

    /// The pivot's offset from the anchors.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { position = value; }
    /// Added to the distance between the anchors.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }

    /// The share of a row's or column's spare length that this child takes.
    float Grow() const { return grow; }
    bool IgnoresLayout() const { return ignoreLayout; }
    /// The parent's layout dictates the rectangle, or no longer does.
    void SetArranged(std::optional<Rect> rect) { arranged = rect; }

private:
    Anchor anchor = Anchor::Center;
    std::optional<Vec2> anchorMin;
    std::optional<Vec2> anchorMax;
    std::optional<Vec2> pivot;
    Vec2 position{0};
    Vec2 size{0};
    Vec4 margin{0};
    float grow = 0;
    bool ignoreLayout = false;

    std::optional<Rect> arranged;
};

}  // namespace engine
