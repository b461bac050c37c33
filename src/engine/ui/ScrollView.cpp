/*
 * Scrolls by writing the content's vertical position, and paints a bar that shows the place.
 * Offsets pass through Move, which clamps them to the scrollable range. Drag moves the content at
 * once and estimates a speed, which OnAfterFrame lets fade out over the frames without a drag.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr float BRAKING = 4;  // per second
constexpr float BAR_WIDTH = 5;
constexpr float MIN_BAR_LENGTH = 30;

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<Graphic>();
    type.Field("content", &ScrollView::content);
    type.Method("ScrollTo", &ScrollView::ScrollTo);
}

void ScrollView::Check(std::vector<std::string>& findings) const {
    if (!content) findings.push_back("a scroll view needs content");
}

float ScrollView::MaxOffset() const {
    // Content shorter than the view gives 0, so it cannot be scrolled.
    return std::max(content->Extent().y - RectTransform::ExtentOf(Owner()).y, 0.f);
}

void ScrollView::ScrollTo(float offset) {
    speed = 0;
    Move(offset);
}

void ScrollView::Drag(float distance) {
    Move(Offset() + distance);
    // Averaging with the former speed smooths out uneven frames; a frame without elapsed time
    // would divide by zero.
    if (Time::UnscaledDelta() > 0) speed = glm::mix(speed, distance / Time::UnscaledDelta(), 0.5f);
    isDragged = true;
}

void ScrollView::OnAfterFrame() {
    // Reading the flag also clears it, so gliding starts in the first frame that has no Drag.
    if (std::exchange(isDragged, false) || !content) return;
    // Exponential decay slows the glide equally at any frame rate.
    speed *= std::exp(-BRAKING * Time::UnscaledDelta());
    Move(Offset() + speed * Time::UnscaledDelta());
}

void ScrollView::Move(float offset) {
    content->SetPosition({content->Position().x, Clamp(offset, 0.f, MaxOffset())});
}

void ScrollView::Paint(Painter& painter, const Placement& placement) const {
    const float hidden = content ? MaxOffset() : 0;
    if (hidden <= 0) return;
    const Vec2 size = placement.size;
    // A view 200 high with 200 hidden gets a bar 100 long; at offset 100 its top is 200 - 100 *
    // 100 / 200 = 150.
    const float length = std::max(size.y * size.y / (size.y + hidden), MIN_BAR_LENGTH);
    const float top = size.y - (size.y - length) * Offset() / hidden;
    painter.DrawBox(placement, {{size.x - BAR_WIDTH, top - length}, {size.x, top}}, BAR_WIDTH, color);
}

}  // namespace engine
