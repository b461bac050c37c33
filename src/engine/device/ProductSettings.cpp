/*
 * Ties the asset's field names to the members and loads the settings from one fixed path.
 */
#include "engine/device/ProductSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TypeBuilder.h"

namespace engine {

void ProductSettings::Describe(TypeBuilder<ProductSettings>& type) {
    type.Field("productName", &ProductSettings::productName);
    type.Field("version", &ProductSettings::version);
    type.Field("identifier", &ProductSettings::identifier);
}

const ProductSettings& ProductSettings::Instance() {
    // Nothing is kept here: each call asks `Assets` again.
    return *Assets::Load<ProductSettings>("resources/Settings/ProductSettings");
}

}  // namespace engine
