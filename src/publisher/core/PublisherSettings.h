#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace BrevantCorp::Larchwood {

/// The keys and addresses of the outside services. Any of them may be empty.
class PublisherSettings final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<PublisherSettings>& type);
    static PublisherSettings& Instance();

    std::string SDK_KEY;  ///< Of the ad-mediation provider.
    std::string API_KEY;  ///< Of the attribution provider.
    /// The base addresses of the game API, ending in "/v". The environment variable PINFALL_GAME_API_URL
    /// overrides the first.
    std::string URL_PROD, URL_DEV;
    std::string DATA_PRIVACY_URL;

private:
    void Load(const engine::DataNode& document) override;
};

}  // namespace BrevantCorp::Larchwood
