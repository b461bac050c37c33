/*
 * Counts the items to find the grid's height, then gives each item a cell by its index, row by
 * row.
 */
#include "engine/ui/GridLayout.h"

namespace engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<Layout>();
    type.Field("columns", &GridLayout::columns).Min(1).Max(100);
    type.Field("rowHeight", &GridLayout::rowHeight).Min(0);
}

Vec2 GridLayout::Measure(Vec2 room) const {
    int count = 0;
    ForEachItem([&](const RectTransform&) { ++count; });
    // Rounds up: 5 items in 2 columns make (5 + 1) / 2 = 3 rows.
    const auto rows = static_cast<float>((count + columns - 1) / columns);
    return {room.x, std::max(rows * (rowHeight + spacing) - spacing, 0.f)};
}

void GridLayout::Place(const Rect&, const Rect& block) const {
    const Vec2 pitch((block.Size().x + spacing) / static_cast<float>(columns), rowHeight + spacing);
    int index = 0;
    ForEachItem([&](RectTransform& item) {
        // The minus applies before the integer division: index 5 in 2 columns gets -5 / 2 = -2,
        // the third row down, since y points up.
        const Vec2 corner =
            Vec2(block.min.x, block.max.y - rowHeight) + pitch * Vec2(index % columns, -index / columns);
        item.SetArranged(Rect{corner, corner + pitch - spacing});
        ++index;
    });
}

}  // namespace engine
