/*
 * Lays out a label's text and paints it in passes: shadow, outline, selection-independent fill.
 * LinesWithin holds a single layout and remakes it only when its limits change, so painting an
 * unchanged label breaks no lines. LinePoint and PaintSelection read that stored layout as it is,
 * so LinesWithin has to run before them.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::text);
    type.Field("fontSize", &Text::fontSize).Min(1).Max(400);
    type.Field("alignment", &Text::alignment);
    type.Field("wrap", &Text::wrap);
    type.Field("shrinkToFit", &Text::shrinkToFit);
    type.Field("fitWidth", &Text::fitWidth).Hint("The rectangle takes the text's width");
    type.Field("fitHeight", &Text::fitHeight).Hint("The rectangle takes the text's height");
    type.Method("SetText", &Text::SetText);
}

void Text::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    // The limits do not include the text, so without this reset the old lines would stay.
    layoutLimits.reset();
}

const TextLayout& Text::Lines() const {
    return LinesWithin(RectTransform::ExtentOf(Owner()));
}

const TextLayout& Text::LinesWithin(Vec2 extent) const {
    // An axis that FitRect sizes has no limit; otherwise the layout would depend on the very size
    // that is derived from it.
    constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
    // Whole units: the rounding errors of a moving rectangle must not break the lines anew.
    const TextLayout::Limits limits{.fontSize = fontSize,
                                    .minFontSize = shrinkToFit ? fontSize / 2 : fontSize,
                                    .width = fitWidth ? UNLIMITED : std::round(extent.x - 2 * outline),
                                    .height = fitHeight ? UNLIMITED : std::round(extent.y),
                                    .wrap = wrap};
    if (layoutLimits != limits) {
        layout = TextLayout::Of(text, limits, Interface::Get().GetFont());
        layoutLimits = limits;
    }
    return layout;
}

void Text::FitRect() const {
    if (!fitWidth && !fitHeight) return;
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect) return;
    const TextLayout& lines = Lines();
    // The width leaves room for the outline on both sides, and an axis that is not fitted keeps
    // its size.
    rect->SetSize({fitWidth ? lines.Width() + 2 * outline : rect->Size().x,
                   fitHeight ? lines.Height() : rect->Size().y});
}

Vec2 Text::LinePoint(std::size_t line, Vec2 extent) const {
    const Vec2 align = AreaOf(alignment).Center();
    // Alignment 0 rests the block on the bottom edge and 1 hangs it from the top. A block 40 high,
    // centred in an extent of 100, has its top at 70.
    const float top = glm::mix(layout.Height(), extent.y, align.y);
    return {glm::mix(outline, extent.x - outline, align.x),
            top - (static_cast<float>(line) + 0.5f) * layout.fontSize * Font::LINE_HEIGHT};
}

void Text::Paint(Painter& painter, const Placement& placement) const {
    // A transparent text colour hides the shadow, the outline and the selection too.
    if (color.a <= 0) return;
    const TextLayout& shown = LinesWithin(placement.size);
    // Painted first, so that the letters lie over the selection.
    if (selection) PaintSelection(painter, placement);

    // Each pass covers all lines before the next one starts, so the outline of one line cannot
    // cover the fill of its neighbour.
    const auto paintLines = [&](Vec2 offset, float contour, Gradient colors) {
        for (std::size_t i = 0; i < shown.lines.size(); ++i) {
            const Painter::Line line{shown.lines[i].text, shown.fontSize,
                                     LinePoint(i, placement.size) + offset, AreaOf(alignment).Center().x};
            painter.DrawLine(placement, line, contour, colors);
        }
    };
    if (shadow != Vec2{0}) paintLines(shadow, outline, Faded(shadowColor));
    if (outline > 0) paintLines({0, 0}, outline, Faded(outlineColor));
    paintLines({0, 0}, 0, {color, BottomColor()});
}

void Text::PaintSelection(Painter& painter, const Placement& placement) const {
    // There is a first line even for an empty text, since breaking yields at least one.
    const TextLayout::Line& line = layout.lines.front();
    const Vec2 start = LinePoint(0, placement.size) - Vec2(line.width * AreaOf(alignment).Center().x, 0);
    const auto offsetOf = [&](std::size_t position) {
        // Font widths are in ems, hence the factor. A position must not exceed the line's length,
        // or `substr` throws.
        return Interface::Get().GetFont().Width(line.text.substr(0, position)) * layout.fontSize;
    };
    const float reach = layout.fontSize / 2;
    const Rect area{{offsetOf(selection->begin), -reach}, {offsetOf(selection->end), reach}};
    const bool isCaret = selection->begin == selection->end;
    // A caret's area has no width of its own; growing it by 1 on each side makes it a bar 2 units
    // wide.
    painter.DrawBox(placement, area.Moved(start).Grown(1), 1, isCaret ? color : Faded({Vec3(color), 0.25f}));
}

}  // namespace engine
