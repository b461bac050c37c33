#pragma once

#include <array>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Round shapes stand upright: their axis is y.
enum class ShapeKind {
    Box,
    RoundedBox,  ///< Edges rounded by `rounding`.
    Sphere,
    Dome,  ///< The upper half of a sphere, closed below.
    Capsule,
    Cylinder,
    Cone,   ///< Tip up.
    Torus,  ///< Its tube is as thick as the shape is high.
    Prism,  ///< A roof whose ridge runs along z.
    Plane,  ///< A rectangle that faces up.
    Disc,   ///< A circle that faces up; a ring when it has a `hole`.
};

constexpr auto EnumMembers(ShapeKind) {
    using enum ShapeKind;
    return std::to_array<EnumMember<ShapeKind>>({{"Box", Box},
                                                 {"RoundedBox", RoundedBox},
                                                 {"Sphere", Sphere},
                                                 {"Dome", Dome},
                                                 {"Capsule", Capsule},
                                                 {"Cylinder", Cylinder},
                                                 {"Cone", Cone},
                                                 {"Torus", Torus},
                                                 {"Prism", Prism},
                                                 {"Plane", Plane},
                                                 {"Disc", Disc}});
}

/// One piece of a model. It fills a box of `size` centred on `position`, in the space of its bone.
struct ModelShape {
    static constexpr int NO_SLOT = -1;

    static void Describe(TypeBuilder<ModelShape>& type);

    ShapeKind shape = ShapeKind::Box;
    /// The object below a SkinnedMeshRenderer that carries the shape. Empty: the renderer's own object.
    std::string bone;
    Vec3 position{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};
    Vec3 size{1};
    /// With a slot, this multiplies the material's colour.
    Color color{1, 1, 1, 1};
    /// An index into the renderer's materials.
    int slot = NO_SLOT;
    /// The width at the top as a multiple of the width at the bottom.
    float taper = 1;
    /// Metres.
    float rounding = 0.05f;
    /// The inner diameter as a fraction of the outer.
    float hole = 0;
    /// Corners around the axis of a round shape. 0: as many as its size calls for.
    int sides = 0;
    /// Shows the facets rather than shading smoothly across them.
    bool faceted = false;
};

}  // namespace engine
