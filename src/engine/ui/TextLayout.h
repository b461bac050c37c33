#pragma once

#include <string>
#include <vector>

namespace engine {

class Font;

/// A text broken into lines, at the size that it is shown at. Lengths are canvas units.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    struct Limits {
        bool operator==(const Limits&) const = default;

        float fontSize = 0;
        /// The text shrinks down to this size to fit `width` and `height`.
        float minFontSize = 0;
        float width = 0;
        float height = 0;
        /// Break lines at spaces, and inside a word that is too wide even at the smallest size.
        bool wrap = false;
    };

    static TextLayout Of(const std::string& text, const Limits& limits, const Font& font);

    float Width() const;
    float Height() const;

    std::vector<Line> lines;
    float fontSize = 0;
};

}  // namespace engine
