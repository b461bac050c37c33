#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "publisher/core/AnalyticsRecords.h"
#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

/// Keeps the record of one stretch of use, from a launch or a return to the background or the quit, and then
/// sends it to the game API, once. The frame figures cover the whole run so far, not just the session.
class AnalyticsManager final : public BaseManager, public AnalyticsRecords {
public:
    static void Describe(engine::TypeBuilder<AnalyticsManager>& type);

    /// Logs the whole session after every change.
    static inline bool SHOW_DEBUG = false;
    /// How many first frames count as the load time.
    static constexpr int TIME_LOAD_NB = 10;

    /// Keys outside 0..15 are ignored.
    void AddCustomEvent(int key, int amount);
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }

    void OnGameStarted(int level);
    void OnGameFinished(bool win, float score);

    void SessionStart();
    void SessionEnd();
    /// The current session; opens one when there is none.
    SessionData& GetSession();

    /// The game time since `t`, in milliseconds.
    static int GetPlaytime(double t);
    float GetFps() const;
    float GetFpsNoAds() const;
    float GetFpsAds() const;
    static std::string GetMMP();

    std::string GetSessionJson() { return ToJson(GetSession()); }
    std::string GetAppJson() { return ToJson(Document()); }
    void DebugSession();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Built on first use: a scene that is opened directly reports before this manager's first frame.
    AppData& Document();
    void AddEvent(const std::string& key, int amount);

    std::optional<AppData> _appData;
    /// The open game record, as its place in the session's games.
    std::optional<size_t> _gameD;
    double _gamePlaytime = 0;
    double _sessionPlaytime = 0;

    bool _onStart = false;
    double _timeLoad = 0;
    int _timeNb = 0;
    double _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    double _fpsAdsTime = 0;
    int _fpsAdsNb = 0;
    /// Set from a pause until the first frame after it, which is as long as the whole stay away.
    std::optional<std::chrono::system_clock::time_point> pauseTime;
};

}  // namespace BrevantCorp::Larchwood
