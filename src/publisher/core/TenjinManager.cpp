/*
 * Starts the attribution provider and copies its deep-link answer into `tenjinData`. `OnStart` and
 * a return from pause both lead to `Init`, and whichever comes first does the work. Events and
 * consent that arrive before then are dropped, not queued.
 */
#include "publisher/core/TenjinManager.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/TypeBuilder.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/PublisherSettings.h"
#include "publisher/core/RequestManager.h"
#include "services/AdMediationSdk.h"

namespace BrevantCorp::Larchwood {

namespace {

// Ignores case: "True" and "TRUE" count, while "1", "true " and an empty text do not. The
// parameter is an unsigned char because `tolower` is undefined for negative values.
bool SaysTrue(std::string_view text) {
    return std::ranges::equal(text, std::string_view("true"), {},
                              [](unsigned char c) { return std::tolower(c); });
}

}  // namespace

void TenjinManager::Describe(engine::TypeBuilder<TenjinManager>& type) {
    type.Base<MmpBaseManager>();
    type.ExecutionOrder(-10);
}

void TenjinManager::Init() {
    // The reference doubles as the started flag, so later calls change nothing.
    if (_tenjin) return;
    _tenjin = services::AttributionSdk::Get();
    _tenjin->SetApiKey(PublisherSettings::Instance().API_KEY);
    _tenjin->SetCustomerUserId(BVMANAGER->requestManager()->GetDeviceKey());
    // The key and the user id are set before connecting; keep that order.
    _tenjin->Connect();
    _tenjin->RequestDeferredDeeplink({this, &TenjinManager::DeferredDeeplinkCallback});
    _tenjin->SubscribeToImpressions(services::AdMediationSdk::Get());
}

void TenjinManager::SendEvent(const std::string& eventName) {
    if (_tenjin) _tenjin->SendEvent(eventName);
}

void TenjinManager::SetConsent(bool consent) {
    if (_tenjin) consent ? _tenjin->OptIn() : _tenjin->OptOut();
}

void TenjinManager::OnApplicationPause(bool paused) {
    if (!paused) Init();
}

void TenjinManager::DeferredDeeplinkCallback(const services::DeeplinkData& data) {
    // Set even when `data` is empty, so it means that an answer came, not that it held anything.
    tenjinData.is_init = true;
    for (const auto& [key, value] : data) {
        if (key == "advertising_id") tenjinData.advertising_id = value;
        if (key == "ad_network") tenjinData.ad_network = value;
        if (key == "campaign_id") tenjinData.campaign_id = value;
        if (key == "campaign_name") tenjinData.campaign_name = value;
        if (key == "site_id") tenjinData.site_id = value;
        if (key == "referrer") tenjinData.referrer = value;
        if (key == "deferred_deeplink_url") tenjinData.deferred_deeplink_url = value;
        if (key == "clicked_tenjin_link") tenjinData.clicked_tenjin_link = SaysTrue(value);
        if (key == "is_first_session") tenjinData.is_first_session = SaysTrue(value);
    }
}

}  // namespace BrevantCorp::Larchwood
