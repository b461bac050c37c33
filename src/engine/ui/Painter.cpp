/*
 * Turns boxes, sprites and text lines into quads for one batch. A box is sent as its geometry,
 * without a texture; a sprite or a line is first rendered to a picture at about its size on the
 * screen, fetched through a cache, and drawn by `DrawPicture`. Areas are in the placement's units,
 * with y pointing up, and go through `ToScreen`.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr float MAX_SPRITE_PIXELS = 4096;
constexpr float MAX_FONT_PIXELS = 600;

const std::array<Vec2, 4> CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// Brightness darkens the colour only: white at alpha 0.5, in a group of 0.5 and at brightness 0.6,
// becomes 0.15 with alpha 0.25.
Color Premultiplied(Color color, const Placement& placement) {
    const float alpha = color.a * placement.alpha;
    return {Vec3(color) * placement.brightness * alpha, alpha};
}

bool IsClippedAway(const Placement& placement, const Rect& area) {
    return placement.ToScreen(area).Within(placement.clip).IsEmpty();
}

}  // namespace

void Painter::End() {
    // The batch was given pointers to the caches' textures, so it ends before they do.
    batch.End();
    sprites.EndFrame();
    lines.EndFrame();
}

void Painter::DrawBox(const Placement& placement, const Rect& area, float cornerRadius, Gradient colors,
                      float outline, Color outlineColor) {
    if (IsClippedAway(placement, area)) return;
    const Vec2 half = area.Size() / 2.f;
    // Leaves room of one pixel on each side for a smoothed edge. The shape itself keeps `half` of
    // the real area, so it does not grow.
    const Rect withSoftEdge = area.Grown(1 / placement.pixelsPerUnit);

    QuadBatch::Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 local = glm::mix(withSoftEdge.min, withSoftEdge.max, CORNERS[i]);
        quad[i] = {placement.ToScreen(local), local - area.Center(),
                   Vec4(half, std::min({cornerRadius, half.x, half.y}), outline),
                   Premultiplied(glm::mix(colors.bottom, colors.top, CORNERS[i].y), placement),
                   Premultiplied(outlineColor, placement)};
    }
    batch.Add(quad, nullptr, placement.clip);
}

void Painter::DrawSprite(const Placement& placement, const Sprite& sprite, const Rect& area, const Rect& part,
                         Gradient colors) {
    if (IsClippedAway(placement, area)) return;
    // Large enough for both sides of the area. A pose or a press does not touch `pixelsPerUnit`,
    // so an animated scale keeps asking for the same picture size.
    const float height = std::max(area.Size().y, area.Size().x / sprite.Aspect()) * placement.pixelsPerUnit;
    const glm::ivec2 size(
        glm::clamp(glm::round(Vec2(height * sprite.Aspect(), height)), 1.f, MAX_SPRITE_PIXELS));
    const gl::Texture& texture = sprites.Get(sprite.Path(), size, [&] { return sprite.Render(size); });
    DrawPicture(placement, texture, area, part, colors);
}

void Painter::DrawLine(const Placement& placement, const Line& line, float outline, Gradient colors) {
    const float reach = line.fontSize + outline;
    const Rect strip{{-reach, line.point.y - reach}, {placement.size.x + reach, line.point.y + reach}};
    if (line.text.empty() || IsClippedAway(placement, strip)) return;

    // Rounded down, so that the line is never wider than the layout measured it.
    const float scale = std::min(placement.pixelsPerUnit, MAX_FONT_PIXELS / line.fontSize);
    // The 0.01 absorbs rounding errors: 23.999 gives 24 and not 23, and likewise a contour of
    // 2.001 stays 2.
    const float pixelSize = std::max(std::floor(line.fontSize * scale + 0.01f), 1.f);
    const float contour = std::ceil(outline * scale - 0.01f);
    const glm::ivec2 variant(pixelSize, contour);
    const gl::Texture& texture =
        lines.Get(line.text, variant, [&] { return font.Render(line.text, variant.x, variant.y); });

    const Vec2 pixels = texture.Size();
    // The contour is taken out before aligning and put back after, so an outline lies around its
    // letters: 106 pixels with a contour of 3, centred, give 3 + 50 = 53.
    const Vec2 pointInPicture(contour + std::round((pixels.x - 2 * contour) * line.align),
                              pixels.y - contour - std::round(font.Middle() * pixelSize));
    const Vec2 corner = line.point - pointInPicture / scale;
    DrawPicture(placement, texture, {corner, corner + pixels / scale}, {{0, 0}, {1, 1}}, colors);
}

void Painter::DrawPicture(const Placement& placement, const gl::Texture& texture, const Rect& area,
                          const Rect& part, Gradient colors) {
    if (texture.Size().x == 0) return;
    // A picture shown at its own resolution stays sharp only on whole pixels.
    const bool isUnscaled = placement.right == Vec2(placement.pixelsPerUnit, 0);
    const Vec2 corner = placement.ToScreen(area.min);
    const Vec2 snap = isUnscaled ? glm::floor(corner + 0.51f) - corner : Vec2{0};

    QuadBatch::Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 at = glm::mix(part.min, part.max, CORNERS[i]);
        // `at` gives the position, the texture point and the colour alike, so a partly filled
        // sprite is cut and keeps its gradient. Picture rows run from the top, hence 1 - y.
        quad[i] = {placement.ToScreen(glm::mix(area.min, area.max, at)) + snap, Vec2(at.x, 1 - at.y), Vec4{0},
                   Premultiplied(glm::mix(colors.bottom, colors.top, at.y), placement), Vec4{0}};
    }
    batch.Add(quad, &texture, placement.clip);
}

}  // namespace engine
