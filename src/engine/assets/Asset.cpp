/*
 * Names an asset after its path's stem and fills its fields through its type's description.
 */
#include "engine/assets/Asset.h"

#include <filesystem>

namespace engine {

std::string Asset::Name() const {
    return std::filesystem::path(path).stem();
}

void Asset::Load(const DataNode& document) {
    Type().ReadFields(document, InstanceOf(*this));
}

}  // namespace engine
