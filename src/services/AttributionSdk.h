#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Module.h"

namespace services {

class AdMediationSdk;

using DeeplinkData = std::map<std::string, std::string>;

/// What the game asks of an attribution provider. Callbacks arrive on the main thread.
class AttributionSdk : public engine::Module<AttributionSdk> {
public:
    /// The vendor's identifier, in capitals.
    virtual std::string VendorId() const = 0;

    virtual void SetApiKey(const std::string& key) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Connect() = 0;
    virtual void RequestDeferredDeeplink(engine::Callback<const DeeplinkData&> callback) = 0;
    /// From here on the provider hears every paid ad event by itself.
    virtual void SubscribeToImpressions(AdMediationSdk& mediation) = 0;

    virtual void SendEvent(const std::string& name) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

}  // namespace services
