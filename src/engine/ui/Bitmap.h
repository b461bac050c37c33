#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Tightly packed 8-bit RGBA pixels with premultiplied alpha, top row first.
struct Bitmap {
    /// Converts the surface and frees it. No surface gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
