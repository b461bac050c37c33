/*
 * Describes a material's fields and changes its colour by property name.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("lit", &Material::lit);
}

void Material::SetColor(std::string_view property, Color value) {
    // Checked before the assignment, so a wrong name leaves the colour as it was.
    if (property != COLOR_PROPERTY) {
        throw std::invalid_argument(fmt::format("{} has no colour property \"{}\"", Label(), property));
    }
    color = value;
}

}  // namespace engine
