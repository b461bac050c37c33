#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A label. Unless told otherwise it wraps at spaces and shrinks, down to half its size, to fit its
/// rectangle, so a longer translation needs no care. It does not stop the finger.
class Text final : public Graphic {
public:
    /// Byte positions in a text of one line; equal ones show a caret.
    struct Selection {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    static void Describe(TypeBuilder<Text>& type);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    void SetSelection(std::optional<Selection> value) { selection = value; }

    /// The lines as they are shown in the object's present rectangle.
    const TextLayout& Lines() const;
    /// Resizes the object's rectangle to the text, where `fitWidth` or `fitHeight` ask for it.
    void FitRect() const;

    void Paint(Painter& painter, const Placement& placement) const override;

private:
    const TextLayout& LinesWithin(Vec2 extent) const;
    /// The point of a line's middle that the alignment refers to.
    Vec2 LinePoint(std::size_t line, Vec2 extent) const;
    void PaintSelection(Painter& painter, const Placement& placement) const;

    std::string text;
    float fontSize = 28;
    Anchor alignment = Anchor::Center;
    bool wrap = true;
    bool shrinkToFit = true;
    bool fitWidth = false;
    bool fitHeight = false;

    std::optional<Selection> selection;
    mutable TextLayout layout;
    /// What `layout` was made for; none when the text has changed since.
    mutable std::optional<TextLayout::Limits> layoutLimits;
};

}  // namespace engine
