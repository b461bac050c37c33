/*
 * Registers the fields of a model's shape under their names, with the limits declared for the
 * numeric ones.
 */
#include "engine/render/ModelShape.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void ModelShape::Describe(TypeBuilder<ModelShape>& type) {
    type.Field("shape", &ModelShape::shape);
    type.Field("bone", &ModelShape::bone);
    type.Field("position", &ModelShape::position);
    type.Field("rotation", &ModelShape::rotation);
    type.Field("size", &ModelShape::size).Min(0);
    type.Field("color", &ModelShape::color);
    type.Field("slot", &ModelShape::slot).Min(NO_SLOT);
    type.Field("taper", &ModelShape::taper).Min(0);
    type.Field("rounding", &ModelShape::rounding).Min(0);
    type.Field("hole", &ModelShape::hole).Min(0).Max(1);
    // 0 leaves the count to the tessellation, which also raises a 1 or 2 to the 3 corners that a
    // solid needs.
    type.Field("sides", &ModelShape::sides).Min(0).Max(64);
    type.Field("faceted", &ModelShape::faceted);
}

}  // namespace engine
