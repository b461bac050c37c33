/*
 * Builds the addresses of the game API, sends requests through the engine's HTTP client and hands
 * the answers back on later frames. A request that comes with an action is kept in `_requests`;
 * `OnFrame` polls that list and passes on the answer, or nothing after an error. A request without
 * an action is sent and then dropped, so neither its answer nor its error is seen here. Log lines
 * pass through `WithoutBase` before they show an address.
 */
#include "publisher/core/RequestManager.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/device/Device.h"
#include "engine/device/ProductSettings.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "publisher/core/ABTestingManager.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/PublisherSettings.h"

using engine::PercentEncode;

namespace BrevantCorp::Larchwood {

namespace {

/// An address as the log shows it: the configured base addresses are never written there.
std::string WithoutBase(const std::string& url) {
    const PublisherSettings& settings = PublisherSettings::Instance();
    // An empty base matches every address with length 0, so an unset one removes nothing. If both
    // bases match, with 20 and 24 characters, the longer one wins and 24 are cut.
    const auto matched = [&url](const std::string& base) { return url.starts_with(base) ? base.size() : 0; };
    return url.substr(std::max(matched(settings.URL_PROD), matched(settings.URL_DEV)));
}

}  // namespace

void RequestManager::Describe(engine::TypeBuilder<RequestManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
}

void RequestManager::OnCreate() {
    BVMANAGER->SetRequestManager(this);
}

void RequestManager::OnStart() {
    // An empty id is ignored, so whatever the data manager already holds stays in place.
    engine::Device::RequestAdvertisingId({this, [](const std::string& id) {
                                              if (!id.empty()) BVMANAGER->dataManager()->SetAdvertisingId(id);
                                          }});
}

void RequestManager::OnFrame() {
    // Takes the first finished request in sending order, so a slow one does not hold up those
    // behind it. If two finish together, the second waits for the next frame.
    const auto done = std::ranges::find_if(_requests, [](const Pending& it) { return it.request->IsDone(); });
    if (done == _requests.end()) return;
    // Forgotten first: the action may throw, or send further requests.
    const auto [request, action] = std::move(*done);
    // `request` and `action` were moved into locals and outlive the erased element. An action that
    // sends a request may make the vector reallocate, so `done` must not be used below this line.
    _requests.erase(done);

    if (request->Failed()) {
        action(std::nullopt);
        DebugLog(fmt::format("[{}][ERROR] {} {}", request->Method(), WithoutBase(request->Url()),
                             request->Error()));
    } else {
        action(request->Answer());
    }
}

std::string RequestManager::GetUrlEmptyStatic(const std::string& path, bool prod) {
    const PublisherSettings& settings = PublisherSettings::Instance();
    // With `DEV_MODE` false the production address is chosen whatever `prod` says. A base ending
    // in "/v" with the path "ads/click" ends in "/v6/ads/click".
    return fmt::format("{}{}/{}", DEV_MODE && !prod ? settings.URL_DEV : settings.URL_PROD, VERSION, path);
}

std::string RequestManager::GetUrl(const std::string& path, const std::string& gets) const {
    // Each pair brings its own leading "&", hence the "?&" at the start; `gets` must begin with
    // "&" too, or be empty. Encoding keeps an "&" or "=" inside a value from splitting the query.
    return fmt::format(
        "{}?&game_key={}&game_version={}&game_ab_testing={}&device_platform={}&device_key={}"
        "&device_advertising_id={}{}",
        GetUrlEmpty(path), PercentEncode(GetGameKey()), PercentEncode(GetGameVersion()),
        PercentEncode(GetGameAbTesting()), static_cast<int>(GetDevicePlatform()),
        PercentEncode(GetDeviceKey()), PercentEncode(GetDeviceAdvertisingId()), gets);
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, OnComplete action) {
    const auto request = engine::Network::Http().Post(uri, data, "application/json");
    // Only requests that someone waits for are kept, which is why `OnFrame` can call the action
    // without testing it.
    if (action) _requests.push_back({request, std::move(action)});
    DebugLog("[POST] " + WithoutBase(uri) + " = " + data);
}

void RequestManager::SendGet(const std::string& uri, OnComplete action) {
    const auto request = engine::Network::Http().Get(uri);
    if (action) _requests.push_back({request, std::move(action)});
    DebugLog("[GET] " + WithoutBase(uri));
}

std::string RequestManager::GetDeviceKey() const {
    return BVConfig::deviceKey();
}

std::string RequestManager::GetDeviceAdvertisingId() const {
    return BVMANAGER->dataManager()->GetAdvertisingId();
}

std::string RequestManager::GetGameKey() const {
    return BVMANAGER->bvConfig->gameBvId;
}

std::string RequestManager::GetGameVersion() const {
    return engine::ProductSettings::Instance().version;
}

std::string RequestManager::GetGameAbTesting() const {
    return BVMANAGER->abTestingManager()->GetPlayerSample();
}

void RequestManager::DebugLog(const std::string& text) {
    // Callers build the text before this test, so a disabled category saves the output but not the
    // formatting.
    if (BVMANAGER->bvConfig->Logs(BVLogCategories::LWRequests))
        engine::Log::Info("[Larchwood - Request]{}", text);
}

}  // namespace BrevantCorp::Larchwood
