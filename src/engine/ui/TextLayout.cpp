/*
 * Breaks a text into lines and shrinks it until it fits its limits. Of tries sizes from the
 * largest down; for each, Break splits the text at newlines and has LineLength wrap the pieces,
 * and Fits judges the result. The smallest size is accepted even if the text still sticks out.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float SHRINK_STEP = 0.95f;

/// How many bytes of `rest` go on a line `room` ems wide. A line takes at least one word, or with
/// `splitWords` one character.
std::size_t LineLength(std::string_view rest, float room, bool splitWords, const Font& font) {
    const auto fits = [&](std::size_t length) {
        return font.Width(std::string(rest.substr(0, length))) <= room;
    };
    // Leading spaces count towards the word after them. At the end of the text both searches find
    // nothing and the result is capped at its size.
    const auto wordEnd = [&](std::size_t from) {
        return std::min(rest.find(' ', rest.find_first_not_of(' ', from)), rest.size());
    };

    // The first word is taken even when too wide. Fits then rejects the layout, and only at the
    // smallest size is the word split.
    std::size_t length = wordEnd(0);
    if (splitWords && !fits(length)) {
        // Taking one character regardless of the room makes sure that Break's loop advances.
        length = utf8::Next(rest, 0);
        while (length < rest.size() && fits(utf8::Next(rest, length))) length = utf8::Next(rest, length);
        return length;
    }
    while (length < rest.size() && fits(wordEnd(length))) length = wordEnd(length);
    return length;
}

TextLayout Break(std::string_view text, float size, const TextLayout::Limits& limits, const Font& font) {
    TextLayout layout{{}, size};
    // The `<=` gives an empty text one line, and a text ending in a newline an empty last line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view rest = text.substr(start, end - start);
        do {
            const bool smallest = size <= limits.minFontSize;
            // Dividing by the size turns units into ems: 300 units at size 20 are 15 ems.
            const std::size_t length =
                limits.wrap ? LineLength(rest, limits.width / size, smallest, font) : rest.size();
            const std::string line(rest.substr(0, length));
            layout.lines.push_back({line, font.Width(line) * size});
            // Spaces at a break are dropped, so the next line starts with a word.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
        start = end + 1;
    }
    return layout;
}

bool Fits(const TextLayout& layout, const TextLayout::Limits& limits) {
    // The gap under the last line may stick out.
    const float inkHeight = layout.Height() - (Font::LINE_HEIGHT - 1) * layout.fontSize;
    return inkHeight <= limits.height && layout.Width() <= limits.width;
}

}  // namespace

TextLayout TextLayout::Of(const std::string& text, const Limits& limits, const Font& font) {
    // From 28 with a minimum of 14 it tries 28, 26.6, 25.27 and so on; the max makes the last try
    // exactly the minimum, which ends the loop.
    for (float size = limits.fontSize;; size = std::max(size * SHRINK_STEP, limits.minFontSize)) {
        TextLayout layout = Break(text, size, limits, font);
        if (size <= limits.minFontSize || Fits(layout, limits)) return layout;
    }
}

float TextLayout::Width() const {
    // Needs at least one line, which Break provides.
    return std::ranges::max_element(lines, {}, &Line::width)->width;
}

float TextLayout::Height() const {
    return static_cast<float>(lines.size()) * fontSize * Font::LINE_HEIGHT;
}

}  // namespace engine
