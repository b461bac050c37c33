/*
 * Turns the analytics records into compact JSON text. ToJson hands a record to Write, whose
 * overloads build the tree from the outer record down to optional texts, counters and lists, and
 * Compact prints it. The ordered JSON type keeps the members in the order written here, so a moved
 * line changes the document. A member added to a record appears in the output only once its Write
 * names it.
 */
#include "publisher/core/AnalyticsRecords.h"

#include <nlohmann/json.hpp>

namespace BrevantCorp::Larchwood {

namespace {

using Json = nlohmann::ordered_json;

// A text that is set but empty is written as an empty string, not as null.
Json Write(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json Write(const std::vector<std::pair<std::string, int>>& counters) {
    // Starts as an object so that an empty list gives {} and not null. A name that came twice
    // would keep its last count.
    Json object = Json::object();
    for (const auto& [name, count] : counters) object[name] = count;
    return object;
}

// A braced list whose entries are all pairs led by a text becomes a JSON object, which the record
// overloads rely on.
Json Write(const AnalyticsRecords::TenjinData& data) {
    return {
        {"is_init", data.is_init},
        {"advertising_id", Write(data.advertising_id)},
        {"ad_network", Write(data.ad_network)},
        {"campaign_id", Write(data.campaign_id)},
        {"campaign_name", Write(data.campaign_name)},
        {"site_id", Write(data.site_id)},
        {"referrer", Write(data.referrer)},
        {"deferred_deeplink_url", Write(data.deferred_deeplink_url)},
        {"clicked_tenjin_link", data.clicked_tenjin_link},
        {"is_first_session", data.is_first_session},
    };
}

// The score is widened to double before it is printed, so 0.1f appears as 0.10000000149011612.
Json Write(const AnalyticsRecords::GameData& game) {
    return {
        {"level", game.level},
        {"score", game.score},
        {"status", game.status},
        {"playtime", game.playtime},
    };
}

Json Write(const AnalyticsRecords::AdData& ad) {
    return {
        {"revenue", ad.revenue},
        {"country_code", ad.country_code},
        {"network_name", ad.network_name},
        {"ad_unit_id", ad.ad_unit_id},
        {"network_placement", ad.network_placement},
        {"placement", ad.placement},
        {"creative_id", ad.creative_id},
    };
}

// Stands below the overloads for GameData and AdData, which its call of Write must find. The
// counters do not come here, as their exact overload is preferred to a template.
template <class Record>
Json Write(const std::vector<Record>& records) {
    Json array = Json::array();
    for (const Record& record : records) array.push_back(Write(record));
    return array;
}

Json Write(const AnalyticsRecords::SessionData& session) {
    return {
        {"key", session.key},
        {"is_first", session.is_first},
        {"is_consent_flow_shown", session.is_consent_flow_shown},
        {"consent_flow_status", session.consent_flow_status},
        {"nb_start", session.nb_start},
        {"nb_win", session.nb_win},
        {"nb_lose", session.nb_lose},
        {"playtime", session.playtime},
        {"time_load", session.time_load},
        {"time_no_ads", session.time_no_ads},
        {"time_ads", session.time_ads},
        {"fps", session.fps},
        {"fps_no_ads", session.fps_no_ads},
        {"fps_ads", session.fps_ads},
        {"app_tracking_status", Write(session.app_tracking_status)},
        {"push_notif_status", Write(session.push_notif_status)},
        {"tenjin", Write(session.tenjin)},
        {"bundleID", session.bundleID},
        {"mmp", session.mmp},
        {"mediation", session.mediation},
        {"installerName", session.installerName},
        {"events", Write(session.events)},
        {"games", Write(session.games)},
        {"ads_interstitial", Write(session.ads_interstitial)},
        {"ads_rewarded", Write(session.ads_rewarded)},
        {"ads_banner", Write(session.ads_banner)},
    };
}

// An enum is stored as its number, so device_platform is 2 for Android. Without an open session
// the last member is null.
Json Write(const AnalyticsRecords::AppData& app) {
    return {
        {"device_key", app.device_key},
        {"device_platform", app.device_platform},
        {"device_advertising_id", app.device_advertising_id},
        {"device_model", app.device_model},
        {"device_os_version", app.device_os_version},
        {"device_memory_size", app.device_memory_size},
        {"device_processor_count", app.device_processor_count},
        {"device_processor_frequency", app.device_processor_frequency},
        {"device_processor_type", app.device_processor_type},
        {"game_key", app.game_key},
        {"game_version", app.game_version},
        {"game_ab_testing", app.game_ab_testing},
        {"sdk_version", app.sdk_version},
        {"session", app.session ? Write(*app.session) : Json()},
    };
}

/// Texts from the device or a provider need not be valid UTF-8, and must not cost the whole document.
std::string Compact(const Json& json) {
    // The -1 puts everything on one line, false leaves non-ASCII characters unescaped, and replace
    // puts U+FFFD for invalid bytes where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string AnalyticsRecords::ToJson(const SessionData& session) {
    return Compact(Write(session));
}

std::string AnalyticsRecords::ToJson(const AppData& app) {
    return Compact(Write(app));
}

}  // namespace BrevantCorp::Larchwood
