#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Rows of equal cells that share the width, filled from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

private:
    Vec2 Measure(Vec2 room) const override;
    void Place(const Rect& room, const Rect& block) const override;

    int columns = 2;
    float rowHeight = 48;
};

}  // namespace engine
