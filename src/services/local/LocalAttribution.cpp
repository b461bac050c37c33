/*
 * Answers deep link requests with a fixed organic result, and sends ad revenue and named events
 * through one check into a file.
 */
#include "services/local/LocalAttribution.h"

#include "engine/Application.h"
#include "services/AdMediationSdk.h"

namespace services {

void LocalAttribution::RequestDeferredDeeplink(engine::Callback<const DeeplinkData&> callback) {
    engine::Application::Get().Post([callback] { callback({{"ad_network", "organic"}}); });
}

void LocalAttribution::SubscribeToImpressions(AdMediationSdk& mediation) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        // The format is written as the label the provider gives it, such as BANNER from the local
        // ads.
        mediation.Events(format).OnRevenuePaid.Add(this, [this](const std::string&, const AdInfo& ad) {
            Record("ad_revenue", {{"ad_format", ad.adFormat}, {"revenue", ad.revenue}});
        });
    }
}

void LocalAttribution::Record(const std::string& name, const std::vector<EventParameter>& parameters) {
    // Events that come before connecting or during an opt-out are dropped, not kept for later.
    if (connected && !optedOut) file.Append(name, parameters);
}

}  // namespace services
