/*
 * Sends the three house-ad calls through `RequestManager` and turns the answer to the first into
 * an `AdJson`. All three addresses come from `GetUrl`, which adds the identifiers of the ad now
 * held by the cross-promo box. The answer goes to the caller's action and is not stored here.
 */
#include "publisher/screens/UtilsAds.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/net/Url.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/ObjectJson.h"
#include "publisher/core/RequestManager.h"
#include "publisher/screens/Ads.h"

namespace BrevantCorp::Larchwood {

namespace {

/// The API may send more members than these, fewer, or nulls.
void Read(const engine::DataNode& node, AdJson& ad) {
    if (!node.IsObject()) node.Fail("expected an object");
    // A missing or null member keeps its default, 0 or an empty text. A "data" object with game_id
    // 7 and a null link gives 7 and "".
    const auto read = [&node](std::string_view name, auto& member) {
        if (node.Has(name) && !node[name].IsNull()) engine::ReadValue(node[name], member);
    };
    read("game_key", ad.game_key);
    read("game_id", ad.game_id);
    read("video_id", ad.video_id);
    read("device_id", ad.device_id);
    read("link", ad.link);
    read("video", ad.video);
    read("name", ad.name);
}

}  // namespace

void UtilsAds::Describe(engine::TypeBuilder<UtilsAds>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
}

template <class T>
std::optional<T> UtilsAds::JsonToObject(const std::string& str) {
    try {
        const engine::Json json = engine::ParseJson(str, "answer");
        const engine::DataSource source{"answer", json};
        ObjectJson<T> envelope;
        Read(engine::DataNode(source)["data"], envelope.data);
        return envelope.data;
    } catch (const engine::DataError&) {
        // Only data errors become "nothing"; other exceptions pass through to the caller.
        return std::nullopt;
    }
}
// The template's body is in this source file, so each further type needs its own instantiation
// here and a matching `Read`.
template std::optional<AdJson> UtilsAds::JsonToObject(const std::string&);

void UtilsAds::RequestAd(OnComplete action) {
    // The action is not called in this case, so a caller must not wait for it.
    if (BVMANAGER->bvConfig->gameBvId.empty()) return;
    BVMANAGER->requestManager()->SendGet(GetUrl("request"),
                                         [action](const std::optional<std::string>& answer) {
                                             action(answer ? JsonToObject<AdJson>(*answer) : std::nullopt);
                                         });
}

void UtilsAds::DisplayAd() {
    // Without an action the request is not tracked, and a failed report goes unnoticed.
    BVMANAGER->requestManager()->SendGet(GetUrl("display"), nullptr);
}

void UtilsAds::ClickAd() {
    BVMANAGER->requestManager()->SendGet(GetUrl("click"), nullptr);
}

std::string UtilsAds::GetUrl(const std::string& action) {
    std::string gets;
    // Without a current ad `gets` stays empty and the address carries only the game and device
    // fields.
    if (const std::optional<AdJson>& ad = CROSSPROMO->ad()) {
        gets = fmt::format("&ads_game_key={}&ads_game_id={}&ads_device_id={}&ads_video_id={}",
                           engine::PercentEncode(ad->game_key), ad->game_id, ad->device_id, ad->video_id);
    }
    return BVMANAGER->requestManager()->GetUrl("ads/" + action, gets);
}

}  // namespace BrevantCorp::Larchwood
