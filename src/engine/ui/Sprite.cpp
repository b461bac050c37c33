/*
 * Keeps an SVG picture as text and rasterises it through SDL_image on demand, taking the aspect
 * from a trial rendering at load time.
 */
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

namespace engine {

Bitmap Sprite::Render(glm::ivec2 size) const {
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    if (!stream) return {};
    Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, size.x, size.y));
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here, whether or not rendering
    // succeeded.
    SDL_RWclose(stream);
    return bitmap;
}

void Sprite::LoadText(std::string text) {
    constexpr int PROBE_SIZE = 200;
    source = std::move(text);
    // A picture twice as wide as high fills 200 by 100 of the square, giving an aspect of 2.
    const Bitmap probe = Render({PROBE_SIZE, PROBE_SIZE});
    if (probe.pixels.empty()) throw std::runtime_error("not an SVG picture with a width and a height");
    aspect = static_cast<float>(probe.width) / static_cast<float>(probe.height);
}

}  // namespace engine
