/*
 * Lines up items along one axis, with the same code for rows and columns: `along` and `across`
 * index the vectors' components. `Measure` adds up the lengths and takes the greatest extent
 * across; `Place` shares out spare length and walks through the items, with `used` as the distance
 * covered so far.
 */
#include "engine/ui/LinearLayout.h"

namespace engine {

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Base<Layout>();
    type.Field("stretch", &LinearLayout::stretch).Hint("Children fill a column's width or a row's height");
}

Vec2 LinearLayout::Measure(Vec2) const {
    Vec2 content{0};
    float gap = 0;
    ForEachItem([&](const RectTransform& item) {
        // The gap is zero before the first item: three of 20 with a spacing of 5 take 70.
        content[along] += gap + item.Size()[along];
        content[across] = std::max(content[across], item.Size()[across]);
        gap = spacing;
    });
    return content;
}

void LinearLayout::Place(const Rect& room, const Rect& block) const {
    float totalGrow = 0;
    ForEachItem([&](const RectTransform& item) { totalGrow += item.Grow(); });
    const float spare = totalGrow > 0 ? std::max((room.Size() - block.Size())[along], 0.f) : 0;

    const Rect& run = spare > 0 ? room : block;
    const float align = AreaOf(alignment).Center()[across];
    float used = 0;
    ForEachItem([&](RectTransform& item) {
        Vec2 size = item.Size();
        // A spare 60 shared by `Grow` values of 1 and 2 adds 20 and 40. A `spare` above zero also
        // means that `totalGrow` is not zero.
        if (spare > 0) size[along] += spare * item.Grow() / totalGrow;
        if (stretch) size[across] = room.Size()[across];

        Vec2 corner = room.min + (room.Size() - size) * align;
        corner[along] = along == 0 ? run.min.x + used : run.max.y - used - size.y;
        item.SetArranged(Rect{corner, corner + size});
        used += size[along] + spacing;
    });
}

}  // namespace engine
