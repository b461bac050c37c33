/*
 * Reads a frame back from GL and hands it out as single colours or as a PNG file. The constructor
 * brings the bytes into their final form, upright and opaque, so the other methods use them as
 * they are.
 */
#include "engine/platform/Picture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr int CHANNELS = 4;

}  // namespace

Picture::Picture(glm::ivec2 size) : size(size), bytes(size.x * size.y * CHANNELS) {
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    const auto row = [&](int y) { return bytes.begin() + y * size.x * CHANNELS; };
    // GL delivers the bottom row first. Of 5 rows, 0 changes places with 4 and 1 with 3, while 2
    // stays in the middle.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (std::size_t alpha = CHANNELS - 1; alpha < bytes.size(); alpha += CHANNELS) bytes[alpha] = 255;
}

Color Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at((y * size.x + x) * CHANNELS);
    return Color{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.0f;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels: freeing it leaves `bytes` alone. SDL asks for a mutable
    // pointer, though saving just reads.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), size.x, size.y,
                                           CHANNELS * 8, size.x * CHANNELS, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot save {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
