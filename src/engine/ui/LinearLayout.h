#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// A row or a column. Spare length goes to the children that `grow`.
class LinearLayout : public Layout {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

protected:
    /// 0 for x, 1 for y.
    explicit LinearLayout(int axis) : along(axis), across(1 - axis) {}

private:
    Vec2 Measure(Vec2 room) const override;
    void Place(const Rect& room, const Rect& block) const override;

    int along;
    int across;
    bool stretch = true;
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) { alignment = Anchor::Center; }
};

/// From the top down.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace engine
