#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Placement.h"
#include "engine/ui/QuadBatch.h"
#include "engine/ui/TextureCache.h"

namespace engine {

class Font;
class Sprite;

struct Gradient {
    Gradient(Color plain) : top(plain), bottom(plain) {}
    Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}

    Color top;
    Color bottom;
};

/// Draws boxes, sprites and lines of text, given in a placement's local units. Sprites and text are
/// rendered at the screen's resolution, so they are crisp in any window. Needs a current GL context.
class Painter {
public:
    struct Line {
        const std::string& text;
        float fontSize;
        /// Lies at the height of the capitals' middle, `align` of the way along the line.
        Vec2 point;
        float align;
    };

    explicit Painter(Font& font) : font(font) {}

    void Begin(Vec2 screenSize) { batch.Begin(screenSize); }
    void End();

    void DrawBox(const Placement& placement, const Rect& area, float cornerRadius, Gradient colors,
                 float outline = 0, Color outlineColor = Color{0});
    /// `part` is the shown part of the unit square.
    void DrawSprite(const Placement& placement, const Sprite& sprite, const Rect& area, const Rect& part,
                    Gradient colors);
    /// A positive `outline` draws the letters that much fatter.
    void DrawLine(const Placement& placement, const Line& line, float outline, Gradient colors);

private:
    void DrawPicture(const Placement& placement, const gl::Texture& texture, const Rect& area,
                     const Rect& part, Gradient colors);

    Font& font;
    QuadBatch batch;
    TextureCache sprites;
    TextureCache lines;
};

}  // namespace engine
