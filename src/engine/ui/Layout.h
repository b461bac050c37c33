#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Places the active children of its object that have a `RectTransform`, going by their `size`.
class Layout : public Component {
public:
    static void Describe(TypeBuilder<Layout>& type);

    /// Lays out the object and everything below it at once, visible or not. This happens by itself for
    /// every enabled canvas before it is drawn.
    static void Rebuild(const GameObject& object);

protected:
    /// The size that the children need, given the width and height inside the padding.
    virtual Vec2 Measure(Vec2 room) const = 0;
    /// `block` is the measured size aligned in `room`.
    virtual void Place(const Rect& room, const Rect& block) const = 0;

    template <class F>
    void ForEachItem(F&& visit) const {
        for (const Ref<GameObject>& child : Owner().Children()) {
            const Ref<RectTransform> item = child->GetComponent<RectTransform>();
            if (item && child->IsActiveSelf() && !item->IgnoresLayout()) visit(*item);
        }
    }

    float spacing = 0;
    Anchor alignment = Anchor::Top;

private:
    void Arrange() const;

    Vec4 padding{0};
    bool fitWidth = false;
    bool fitHeight = false;
};

}  // namespace engine
