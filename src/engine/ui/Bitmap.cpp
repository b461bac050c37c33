/*
 * Turns an SDL surface into packed, premultiplied RGBA, going through ARGB because SDL
 * premultiplies only that format.
 */
#include "engine/ui/Bitmap.h"

#include <memory>

#include <SDL.h>

namespace engine {

Bitmap Bitmap::Take(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Takes ownership first, so that the surface is freed on every way out.
    const Surface source(surface, SDL_FreeSurface);
    if (!source) return {};
    const Surface straight(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!straight) return {};

    const int width = straight->w;
    const int height = straight->h;
    // `straight->pitch` may include padding at the end of each row; the bitmap's rows have none.
    const int pitch = width * 4;
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch);
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(pitch) * height)};
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch);
    return bitmap;
}

}  // namespace engine
