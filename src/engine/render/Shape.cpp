/*
 * Registers the fields of a Shape under their names, with lower limits for sizes and amounts and
 * upper ones for the hole and the sides.
 */
#include "engine/render/Shape.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field("shape", &Shape::shape);
    type.Field("bone", &Shape::bone);
    type.Field("position", &Shape::position);
    type.Field("rotation", &Shape::rotation);
    type.Field("size", &Shape::size).Min(0);
    type.Field("color", &Shape::color);
    // NO_SLOT itself stays allowed, so a shape can be without a slot.
    type.Field("slot", &Shape::slot).Min(NO_SLOT);
    type.Field("taper", &Shape::taper).Min(0);
    type.Field("rounding", &Shape::rounding).Min(0);
    type.Field("hole", &Shape::hole).Min(0).Max(1);
    type.Field("sides", &Shape::sides).Min(0).Max(64);
    type.Field("faceted", &Shape::faceted);
}

}  // namespace engine
