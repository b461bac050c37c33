#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BrevantCorp::Larchwood {

enum class e_Platforms { None = 0, Ios = 1, Android = 2 };

/// The records of the document that the game API receives; AnalyticsManager inherits their names. The
/// members are named and ordered as in the JSON, where one that holds nothing is written as null.
struct AnalyticsRecords {
    struct TenjinData {
        bool is_init = false;
        std::optional<std::string> advertising_id;
        std::optional<std::string> ad_network;
        std::optional<std::string> campaign_id;
        std::optional<std::string> campaign_name;
        std::optional<std::string> site_id;
        std::optional<std::string> referrer;
        std::optional<std::string> deferred_deeplink_url;
        bool clicked_tenjin_link = false;
        bool is_first_session = false;
    };

    struct GameData {
        int level = 0;
        float score = 0;
        std::string status = "START";
        int playtime = 0;  ///< In milliseconds; 0 while the game is open.
    };

    struct AdData {
        float revenue = 0;
        std::string country_code;
        std::string network_name;
        std::string ad_unit_id;
        std::string network_placement;
        std::string placement;
        std::string creative_id;
    };

    struct SessionData {
        std::string key;
        bool is_first = false;
        bool is_consent_flow_shown = false;
        int consent_flow_status = 0;
        int nb_start = 0;  ///< Games started and not finished.
        int nb_win = 0;
        int nb_lose = 0;
        int playtime = 0;  ///< In milliseconds, unlike the three times in seconds that follow.
        int time_load = 0;
        int time_no_ads = 0;
        int time_ads = 0;
        int fps = 0;
        int fps_no_ads = 0;
        int fps_ads = 0;
        std::optional<std::string> app_tracking_status;
        std::optional<std::string> push_notif_status;
        TenjinData tenjin;
        std::string bundleID;
        std::string mmp;
        std::string mediation;
        std::string installerName;
        std::vector<std::pair<std::string, int>> events;  ///< In the order of their first occurrence.
        std::vector<GameData> games;
        std::vector<AdData> ads_interstitial;
        std::vector<AdData> ads_rewarded;
        std::vector<AdData> ads_banner;
    };

    struct AppData {
        std::string device_key;
        e_Platforms device_platform = e_Platforms::None;
        std::string device_advertising_id;
        std::string device_model;
        std::string device_os_version;
        int device_memory_size = 0;
        int device_processor_count = 0;
        int device_processor_frequency = 0;
        std::string device_processor_type;
        std::string game_key;
        std::string game_version;
        std::string game_ab_testing;
        std::string sdk_version;
        std::optional<SessionData> session;
    };

    static std::string ToJson(const SessionData& session);
    static std::string ToJson(const AppData& app);
};

}  // namespace BrevantCorp::Larchwood
