#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/Bitmap.h"

namespace engine {

/// An SVG picture, rendered at whatever size it is shown.
class Sprite final : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type) { type.FileExtension(".svg"); }

    /// Width over height.
    float Aspect() const { return aspect; }
    /// The largest undistorted picture within that size.
    Bitmap Render(glm::ivec2 size) const;

private:
    void LoadText(std::string text) override;

    std::string source;
    float aspect = 1;
};

}  // namespace engine
