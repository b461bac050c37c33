/*
 * Finds the interface's font through Fontconfig and uses SDL_ttf to measure and render single
 * lines with it. The file is opened twice: one face stays at a fixed size, and its pixel metrics
 * divided by that size give ems, while the other is set to the wanted size and outline before each
 * rendering.
 */
#include "engine/ui/Font.h"

#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

constexpr char PATTERN[] = "Comfortaa,sans-serif:bold";
constexpr int MEASURING_SIZE = 200;

std::string FindFile() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(PATTERN));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);

    std::string file;
    FcResult result{};
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* name = nullptr;
        // `name` points into `match`, so the text is copied before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
            file = reinterpret_cast<char*>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return file;
}

}  // namespace

Font::Font() {
    static const std::string file = FindFile();
    measuring = Open(file);
    drawing = Open(file);

    int capitalHeight = 0;
    TTF_GlyphMetrics32(measuring.get(), 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    // With an ascent of 190 pixels and capitals 140 high, this is (190 - 70) / 200 = 0.6 em below
    // the line's top.
    middle = (TTF_FontAscent(measuring.get()) - capitalHeight / 2.f) / MEASURING_SIZE;
}

// SDL_ttf counts its initializations: each face holds one.
Font::Face Font::Open(const std::string& file) {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot draw text: {}", TTF_GetError()));
    Face face(TTF_OpenFont(file.c_str(), MEASURING_SIZE));
    if (!face) {
        // An empty `Face` never calls its `Closer`, so the initialization made above is given back
        // here.
        TTF_Quit();
        throw std::runtime_error(fmt::format("No font matches \"{}\"", PATTERN));
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

void Font::Closer::operator()(_TTF_Font* face) const {
    TTF_CloseFont(face);
    TTF_Quit();
}

float Font::Width(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

Bitmap Font::Render(const std::string& line, int pixelSize, int outline) {
    TTF_SetFontSize(drawing.get(), pixelSize);
    TTF_SetFontOutline(drawing.get(), outline);
    return Bitmap::Take(TTF_RenderUTF8_Blended(drawing.get(), line.c_str(), {255, 255, 255, 255}));
}

}  // namespace engine
