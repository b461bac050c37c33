#pragma once

#include "engine/render/Listed.h"

namespace engine {

/// The gradient behind the world, and the fog that fades distant things into its lower colour.
class Sky final : public Listed<Sky> {
public:
    static void Describe(TypeBuilder<Sky>& type) {
        type.Field("lowColor", &Sky::lowColor);
        type.Field("highColor", &Sky::highColor);
        type.Field("gradientAngles", &Sky::gradientAngles).Min(-90).Max(90);
        type.Field("fogRange", &Sky::fogRange).Min(0);
    }

    Color lowColor{0.85f, 0.95f, 1, 1};
    Color highColor{0.3f, 0.65f, 1, 1};
    /// Degrees above the horizon at which the gradient starts and ends.
    Vec2 gradientAngles{0, 30};
    /// Metres ahead of the camera at which the fog starts, and hides everything.
    Vec2 fogRange{50, 200};
};

}  // namespace engine
