/*
 * Lays out a tree of rectangles from the top down. `Rebuild` fits an object's text, lets its
 * layout arrange the children and then goes into each child. `Arrange` asks the derived class for
 * the content's size, fits the rectangle to it where wanted, and has the content placed by the
 * alignment.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"

namespace engine {
namespace {

/// Tells whether a child took a new size to fit its content.
bool RebuildChildren(const GameObject& object, bool arranged) {
    bool resized = false;
    for (const Ref<GameObject>& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        // Without a layout above it, the child must not keep a rectangle from an earlier
        // arrangement.
        if (rect && !arranged) rect->SetArranged(std::nullopt);
        const Vec2 before = rect ? rect->Size() : Vec2{0};
        Layout::Rebuild(*child);
        resized |= rect && rect->Size() != before;
    }
    return resized;
}

}  // namespace

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Field("padding", &Layout::padding).Hint("Left, top, right, bottom");
    type.Field("spacing", &Layout::spacing);
    type.Field("alignment", &Layout::alignment);
    type.Field("fitWidth", &Layout::fitWidth).Hint("The rectangle takes the content's width");
    type.Field("fitHeight", &Layout::fitHeight).Hint("The rectangle takes the content's height");
}

void Layout::Rebuild(const GameObject& object) {
    if (const Ref<Text> text = object.GetComponent<Text>()) text->FitRect();

    const Ref<Layout> layout = object.GetComponent<Layout>();
    if (!layout || !layout->Enabled()) {
        RebuildChildren(object, false);
        return;
    }
    // A child's height may depend on the width that it is given.
    layout->Arrange();
    // Children that changed size make the first arrangement stale. They are arranged once more and
    // rebuilt for their new rectangles; a further change is not followed, which bounds the work at
    // two passes for each layout.
    if (RebuildChildren(object, true)) {
        layout->Arrange();
        RebuildChildren(object, true);
    }
}

void Layout::Arrange() const {
    Rect room = Rect{{0, 0}, RectTransform::ExtentOf(Owner())}.Inset(padding);
    const Vec2 content = Measure(room.Size());

    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        const glm::bvec2 fit(fitWidth, fitHeight);
        const Vec2 padded = content + Vec2(padding[0] + padding[2], padding[1] + padding[3]);
        rect->SetSize(glm::mix(rect->Size(), padded, fit));
        // A fitted axis has no space left over, so the alignment does nothing there.
        room.max = glm::mix(room.max, room.min + content, fit);
    }
    const Vec2 corner = room.min + (room.Size() - content) * AreaOf(alignment).Center();
    Place(room, {corner, corner + content});
}

}  // namespace engine
