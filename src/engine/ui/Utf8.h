#pragma once

#include <algorithm>
#include <string_view>

/// Steps through UTF-8 text by whole characters. Positions are byte offsets and stop at the text's ends.
namespace engine::utf8 {

inline bool IsInsideCharacter(std::string_view text, std::size_t position) {
    return position < text.size() && (text[position] & 0xC0) == 0x80;
}

inline std::size_t Next(std::string_view text, std::size_t position) {
    position = std::min(position + 1, text.size());
    while (IsInsideCharacter(text, position)) ++position;
    return position;
}

inline std::size_t Previous(std::string_view text, std::size_t position) {
    if (position > 0) --position;
    while (position > 0 && IsInsideCharacter(text, position)) --position;
    return position;
}

}  // namespace engine::utf8
