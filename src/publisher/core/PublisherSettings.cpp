/*
 * Loads the publisher's keys and addresses from an asset, and lets the environment replace the
 * production address.
 */
#include "publisher/core/PublisherSettings.h"

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/assets/TypeBuilder.h"

namespace BrevantCorp::Larchwood {

void PublisherSettings::Describe(engine::TypeBuilder<PublisherSettings>& type) {
    type.Field("SDK_KEY", &PublisherSettings::SDK_KEY);
    type.Field("API_KEY", &PublisherSettings::API_KEY);
    type.Field("URL_PROD", &PublisherSettings::URL_PROD);
    type.Field("URL_DEV", &PublisherSettings::URL_DEV);
    type.Field("DATA_PRIVACY_URL", &PublisherSettings::DATA_PRIVACY_URL);
}

PublisherSettings& PublisherSettings::Instance() {
    // The asset must be present, as the result is dereferenced at once.
    return *engine::Assets::Load<PublisherSettings>("resources/Settings/PublisherSettings");
}

void PublisherSettings::Load(const engine::DataNode& document) {
    // Comes first, so that it cannot overwrite the address taken from the environment.
    Asset::Load(document);
    if (const char* address = std::getenv("PINFALL_GAME_API_URL")) URL_PROD = address;
}

}  // namespace BrevantCorp::Larchwood
