/*
 * Gives the publisher layer typed access to its stored values, each under a fixed key in the store
 * of the base class. The getters of stored values supply a default for a key that was never
 * written, so a first launch needs no set-up for them. The class keeps no copies of its own, so
 * reads and writes go straight to the base. The interstitial, rewarded and level counters are
 * raised by methods that also test the milestones below, while the launch and game counts are just
 * stored.
 */
#pragma once

#include <map>
#include <span>
#include <string>

#include "publisher/core/ADataManager.h"

namespace BrevantCorp::Larchwood {

/// Everything the publisher layer remembers between launches. A counter that reaches one of its milestones
/// reports it to the attribution and analytics providers.
class BVDataManager final : public ADataManager {
public:
    static void Describe(engine::TypeBuilder<BVDataManager>& type);

    // These strings are the storage keys. Changing one cuts off the values players have already
    // saved under it.
    static constexpr const char* PLAYER_LAUNCH_COUNT = "BV_PLAYER_LAUNCH_COUNT";
    static constexpr const char* PLAYER_GAME_COUNT = "BV_PLAYER_GAME_COUNT";
    static constexpr const char* ADVERTISING_ID = "ADVERTISING_ID";
    static constexpr const char* AB_PLAYER_SAMPLE = "BV_PLAYER_SAMPLE";
    static constexpr const char* PINECREST_REVENUE = "PINECREST_REVENUE";
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* GDPR_ADS = "GDPR_ADS";
    static constexpr const char* GDPR_ANALYTICS = "GDPR_ANALYTICS";
    static constexpr const char* INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr const char* REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr const char* TIMESTAMP = "TIMESTAMP";
    static constexpr const char* LEVEL_PLAYED = "LEVEL_PLAYED";
    static constexpr const char* LEVEL_WON = "LEVEL_WON";

    BVDataManager() : ADataManager("", 1) {}

    /// Now, in seconds since 1970.
    static int GetTimestamp();

    int GetPlayerLaunchCount() const { return GetInt(PLAYER_LAUNCH_COUNT, 0); }
    void SetPlayerLaunchCount(int amount) { SetInt(PLAYER_LAUNCH_COUNT, amount); }
    // No milestone is tested here; BVManager::OnStart compares the launch count itself.
    void IncrementPlayerLaunchCount() { Increment(PLAYER_LAUNCH_COUNT); }

    int GetPlayerGameCount() const { return GetInt(PLAYER_GAME_COUNT, 0); }
    void SetPlayerGameCount(int amount) { SetInt(PLAYER_GAME_COUNT, amount); }
    void IncrementPlayerGameCount() { Increment(PLAYER_GAME_COUNT); }

    std::string GetAdvertisingId() const { return GetString(ADVERTISING_ID, ""); }
    void SetAdvertisingId(const std::string& id) { SetString(ADVERTISING_ID, id); }

    std::string GetPlayerSample() const { return GetString(AB_PLAYER_SAMPLE, ""); }
    void SetPlayerSample(const std::string& sample) { SetString(AB_PLAYER_SAMPLE, sample); }
    // Tells a missing sample from a stored empty one, which GetPlayerSample returns alike.
    bool HasPlayerSample() const { return HasKey(AB_PLAYER_SAMPLE); }
    void DeletePlayerSample() { DeleteKey(AB_PLAYER_SAMPLE); }

    /// Ad revenues that are still too small to report, in US dollars.
    std::map<std::string, double> GetPinecrestRevenue() const;
    // Replaces the whole stored map, so to change one entry a caller reads the map, edits it and
    // writes it back.
    void SetPinecrestRevenue(const std::map<std::string, double>& revenues);

    std::string GetLanguage() const { return GetString(LANGUAGE, "EN"); }
    void SetLanguage(const std::string& lang) { SetString(LANGUAGE, lang); }
    // GetLanguage gives "EN" both for a stored "EN" and for no value. I18nManager needs this test
    // to know whether to take the system language.
    bool HasLanguage() const { return HasKey(LANGUAGE); }

    // Consent counts as given until an answer is stored; the same holds for analytics.
    bool GetGdprAds() const { return GetBool(GDPR_ADS, true); }
    void SetGdprAds(bool consent) { SetBool(GDPR_ADS, consent); }
    bool GetGdprAnalytics() const { return GetBool(GDPR_ANALYTICS, true); }
    void SetGdprAnalytics(bool analytics) { SetBool(GDPR_ANALYTICS, analytics); }

    int GetInterstitialsNb() const { return GetInt(INTERSTITIALS_NB, 0); }
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const { return GetInt(REWARDEDS_NB, 0); }
    void IncrementRewardedsNb();

    int GetLevelPlayed() const { return GetInt(LEVEL_PLAYED, 0); }
    int GetLevelWon() const { return GetInt(LEVEL_WON, 0); }
    void IncrementLevelPlayed(bool win);

private:
    // Milestones are exact counts, not steps: the 10th, 15th and 20th report, the 21st and later
    // ones do not.
    static constexpr int _interstitialsWatchedMilestones[] = {10, 15, 20};
    static constexpr int _rewardedsWatchedMilestones[] = {2, 5, 7};
    static constexpr int _levelPlayedMilestones[] = {1, 5, 10, 20, 50};
    // Compared with the number of wins, not with a level's own number, so winning one level three
    // times reaches 3.
    static constexpr int _levelsReachedMilestones[] = {3,  5,   7,   10,  15,  20,  25,  30, 40,
                                                       50, 100, 150, 200, 250, 300, 400, 500};

    void OnCreate() override;
    /// Adds 1 to a counter and gives its new value.
    int Increment(const char* key);
    // Expects the count as it stands after the increment. The number is put before endString: 5
    // and "_level_played" give "5_level_played".
    static void CheckMmpEvent(int value, std::span<const int> milestones, const char* endString);
};

}  // namespace BrevantCorp::Larchwood
