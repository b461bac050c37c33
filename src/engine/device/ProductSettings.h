#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// How the application names itself to players and to outside services.
class ProductSettings final : public Asset {
public:
    static void Describe(TypeBuilder<ProductSettings>& type);
    static const ProductSettings& Instance();

    std::string productName;
    std::string version;
    /// The package identifier, such as "com.example.game".
    std::string identifier;
};

}  // namespace engine
