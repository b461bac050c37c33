/*
 * Computes an object's rectangle from its anchors, pivot, margin, position and size. ExtentOf
 * climbs the ancestors until a canvas supplies an extent, then applies Within at each level on the
 * way back down, so a change in an ancestor shows at the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.SinglePerObject();
    type.Field("anchor", &RectTransform::anchor)
        .Hint("Stands for the anchors and the pivot that are left out");
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("position", &RectTransform::position);
    type.Field("size", &RectTransform::size);
    type.Field("margin", &RectTransform::margin).Hint("Left, top, right, bottom: kept free in the parent");
    type.Field("grow", &RectTransform::grow).Min(0);
    type.Field("ignoreLayout", &RectTransform::ignoreLayout);
}

Vec2 RectTransform::ExtentOf(const GameObject& object) {
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) return canvas->Extent();
    const Vec2 parentExtent = object.Parent() ? ExtentOf(*object.Parent()) : Vec2{0};
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? rect->Within(parentExtent).Size() : parentExtent;
}

Rect RectTransform::Within(Vec2 parentExtent) const {
    // A rectangle dictated by the layout overrides the fields below, margin included.
    if (arranged) return *arranged;
    const Rect room = Rect{{0, 0}, parentExtent}.Inset(margin);
    const Vec2 low = room.min + room.Size() * AnchorMin();
    const Vec2 high = room.min + room.Size() * AnchorMax();
    // A negative size insets a stretched rectangle; the clamp keeps it from turning inside out.
    const Vec2 extent = glm::max(high - low + size, 0.f);
    // In a parent 100 wide, anchors 0 and 1, size -20, pivot 0.5 and position 0 give an extent of
    // 80 and a corner at 50 - 40 = 10.
    const Vec2 corner = glm::mix(low, high, Pivot()) + position - extent * Pivot();
    return {corner, corner + extent};
}

}  // namespace engine
