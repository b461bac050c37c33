#pragma once

#include "services/AttributionSdk.h"
#include "services/local/EventFile.h"

namespace services {

/// Appends the events to attribution.jsonl in the profile folder, once connected and unless the user has
/// opted out. It needs no key, and finds every installation organic.
class LocalAttribution final : public AttributionSdk {
public:
    std::string VendorId() const override { return "LOCAL"; }

    void SetApiKey(const std::string&) override {}
    void SetCustomerUserId(const std::string&) override {}
    void Connect() override { connected = true; }
    void RequestDeferredDeeplink(engine::Callback<const DeeplinkData&> callback) override;
    void SubscribeToImpressions(AdMediationSdk& mediation) override;

    void SendEvent(const std::string& name) override { Record(name, {}); }
    void OptIn() override { optedOut = false; }
    void OptOut() override { optedOut = true; }

private:
    void Record(const std::string& name, const std::vector<EventParameter>& parameters);

    EventFile file{"attribution.jsonl"};
    bool connected = false;
    bool optedOut = false;
};

}  // namespace services
