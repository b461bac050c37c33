#pragma once

#include <memory>
#include <string>

#include "engine/ui/Bitmap.h"

struct _TTF_Font;

namespace engine {

/// The interface's typeface. Measures in ems, so a layout does not depend on the window's size.
class Font {
public:
    /// Finds the face among the system's fonts; throws when there is no usable font at all.
    Font();

    /// Distance between the baselines of two lines.
    static constexpr float LINE_HEIGHT = 1.22f;

    float Width(const std::string& line) const;
    /// Distance from the top of a rendered line to the middle of its capital letters.
    float Middle() const { return middle; }

    /// One white line at `pixelSize` pixels per em. A positive `outline` gives the letters' contour instead,
    /// in a bitmap that is that many pixels larger on each side.
    Bitmap Render(const std::string& line, int pixelSize, int outline);

private:
    struct Closer {
        void operator()(_TTF_Font* face) const;
    };
    using Face = std::unique_ptr<_TTF_Font, Closer>;

    static Face Open(const std::string& file);

    Face measuring;
    Face drawing;
    float middle = 0;
};

}  // namespace engine
