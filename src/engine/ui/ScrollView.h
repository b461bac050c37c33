#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Clips what is below its object and slides `content`, which hangs from the top edge, with the finger or
/// the wheel. Its colour is that of the bar at the right edge.
class ScrollView final : public Graphic {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    ScrollView() : Graphic(true) {}

    /// How much of the content is hidden above the top edge.
    float Offset() const { return content->Position().y; }
    float MaxOffset() const;
    void ScrollTo(float offset);

    /// Follows the finger for one frame; once no longer dragged, the content glides to a stop.
    void Drag(float distance);

    void Paint(Painter& painter, const Placement& placement) const override;

private:
    void Check(std::vector<std::string>& findings) const override;
    void OnAfterFrame() override;
    void Move(float offset);

    Ref<RectTransform> content;

    float speed = 0;
    bool isDragged = false;
};

}  // namespace engine
