/*
 * Collects play, ad and frame figures into one session record and posts it as JSON when the app
 * pauses or quits. OnStart or a return from a pause opens the record through GetSession, the game
 * and ad callbacks fill it, and SessionEnd completes, sends and drops it. The frame times summed
 * in OnFrame outlive the session, while _gameD points into the session's games and is dropped with
 * it. Pauses are ignored until OnStart has run.
 */
#include "publisher/core/AnalyticsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Guid.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/MmpManager.h"
#include "publisher/core/RequestManager.h"

using engine::Time;

namespace BrevantCorp::Larchwood {

namespace {

constexpr int LAST_CUSTOM_EVENT = 15;

/// Halves go to the even neighbour.
int Round(double value) {
    return static_cast<int>(std::lrint(value));
}

float FrameRate(int frames, double seconds) {
    return seconds > 0 ? static_cast<float>(Round(frames / seconds)) : 0;
}

}  // namespace

void AnalyticsManager::Describe(engine::TypeBuilder<AnalyticsManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
}

void AnalyticsManager::OnCreate() {
    BVMANAGER->SetAnalyticsManager(this);
}

void AnalyticsManager::OnStart() {
    SessionStart();
    _onStart = true;
}

void AnalyticsManager::OnFrame() {
    double duration = Time::UnscaledDelta();
    int frames = 1;
    if (pauseTime && !engine::Application::Get().IsPaused()) {
        // The delta of this frame spans the stay away, so that is taken off: a delta of 30.5 s
        // after 30 s away counts 0.5 s. The clamp holds the result between 0 and the delta, as the
        // wall clock can be changed in the meantime.
        const std::chrono::duration<double> away = Time::WallClock() - *pauseTime;
        duration = std::clamp(duration - away.count(), 0.0, duration);
        // The remaining time is counted but the frame is not; while loading, _timeNb still goes
        // up.
        frames = 0;
        pauseTime.reset();
    }

    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += duration;
        ++_timeNb;
    } else if (BVMANAGER->adsManager()->IsInterstitialOrRewardedVisible()) {
        _fpsAdsTime += duration;
        _fpsAdsNb += frames;
    } else {
        _fpsNoAdsTime += duration;
        _fpsNoAdsNb += frames;
    }
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (!_onStart) return;
    if (paused) {
        SessionEnd();
        // A second pause before the next frame keeps the first moment, since that frame's delta
        // reaches back past it.
        if (!pauseTime) pauseTime = Time::WallClock();
    } else {
        SessionStart();
    }
}

void AnalyticsManager::OnApplicationQuit() {
    BaseManager::OnApplicationQuit();
    SessionEnd();
}

AnalyticsManager::AppData& AnalyticsManager::Document() {
    // The device and game fields are read once and kept; SessionEnd refreshes the advertising id
    // alone among them.
    if (_appData) return *_appData;
    const RequestManager& requests = *BVMANAGER->requestManager();
    const engine::DeviceInfo device = engine::DeviceInfo::Read();
    return _appData.emplace(AppData{
        .device_key = requests.GetDeviceKey(),
        .device_platform = requests.GetDevicePlatform(),
        .device_advertising_id = requests.GetDeviceAdvertisingId(),
        .device_model = device.model,
        .device_os_version = device.operatingSystem,
        .device_memory_size = device.memoryMegabytes,
        .device_processor_count = device.processorCount,
        .device_processor_frequency = device.processorMegahertz,
        .device_processor_type = device.processorType,
        .game_key = requests.GetGameKey(),
        .game_version = requests.GetGameVersion(),
        .game_ab_testing = requests.GetGameAbTesting(),
        .sdk_version = BVConfig::VERSION,
        .session = std::nullopt,
    });
}

AnalyticsManager::SessionData& AnalyticsManager::GetSession() {
    std::optional<SessionData>& session = Document().session;
    if (!session) {
        session = SessionData();
        _sessionPlaytime = Time::Now();
        session->key = engine::NewGuid();
        session->bundleID = BVConfig::GetAndroidId();
        session->mmp = GetMMP();
        session->mediation = services::AdMediationSdk::Get().VendorId();
        session->installerName = engine::Device::Get().installerName;
    }
    // Copied on every call, not just at the opening, so attribution data that arrives later still
    // reaches the record.
    session->tenjin = BVMANAGER->mmpManager()->tenjinManager->tenjinData;
    return *session;
}

void AnalyticsManager::SessionStart() {
    GetSession();
    DebugSession();
}

void AnalyticsManager::SessionEnd() {
    if (!_appData || !_appData->session) return;
    RequestManager& requests = *BVMANAGER->requestManager();
    _appData->device_advertising_id = requests.GetDeviceAdvertisingId();

    SessionData& session = GetSession();
    session.is_first = BVMANAGER->IsFirstTimeAppLaunched();
    session.is_consent_flow_shown = BVMANAGER->adsManager()->isConsentFlowShown;
    session.consent_flow_status = BVMANAGER->adsManager()->consentFlowStatus;
    session.playtime = GetPlaytime(_sessionPlaytime);
    session.time_load = Round(_timeLoad);
    session.time_ads = Round(_fpsAdsTime);
    session.time_no_ads = Round(_fpsNoAdsTime);
    session.fps = Round(GetFps());
    session.fps_ads = Round(GetFpsAds());
    session.fps_no_ads = Round(GetFpsNoAds());
    session.app_tracking_status = "";
    // A last game that still reads 0 is taken as open and gets its time so far; its status stays
    // as it was.
    if (!session.games.empty() && session.games.back().playtime == 0) {
        session.games.back().playtime = GetPlaytime(_gamePlaytime);
    }

    // After the reset GetAppJson would write a null session, and DebugSession, when it logs, would
    // open a new one, so both come first.
    requests.SendPost(requests.GetUrlEmpty("analytics/session"), GetAppJson(), nullptr);
    DebugSession();
    _appData->session.reset();
    // The index belongs to the dropped list of games; kept, it would make at() throw on the next
    // session's empty one.
    _gameD.reset();
}

void AnalyticsManager::OnGameStarted(int level) {
    SessionData& session = GetSession();
    // A game still open gets its playtime and nothing else: its status stays "START" and nb_start
    // keeps counting it.
    if (_gameD) session.games.at(*_gameD).playtime = GetPlaytime(_gamePlaytime);
    _gameD = session.games.size();
    _gamePlaytime = Time::Now();
    session.games.push_back({.level = level});
    ++session.nb_start;
    DebugSession();
}

void AnalyticsManager::OnGameFinished(bool win, float score) {
    if (!_gameD) return;
    SessionData& session = GetSession();
    GameData& game = session.games.at(*_gameD);
    game.score = score;
    game.playtime = GetPlaytime(_gamePlaytime);
    game.status = win ? "WIN" : "LOSE";
    // The game moves from open to won or lost: two starts and one win leave nb_start at 1 and
    // nb_win at 1.
    --session.nb_start;
    ++(win ? session.nb_win : session.nb_lose);
    _gameD.reset();
    DebugSession();
}

void AnalyticsManager::AddCustomEvent(int key, int amount) {
    if (key >= 0 && key <= LAST_CUSTOM_EVENT) AddEvent("custom_event_" + std::to_string(key), amount);
}

void AnalyticsManager::AddEvent(const std::string& key, int amount) {
    auto& events = GetSession().events;
    const auto counter = std::ranges::find(events, key, &std::pair<std::string, int>::first);
    if (counter == events.end()) {
        events.emplace_back(key, amount);
    } else {
        counter->second += amount;
    }
    DebugSession();
}

int AnalyticsManager::GetPlaytime(double t) {
    // The cast cuts off the fraction: 1.2349 s gives 1234.
    return static_cast<int>((Time::Now() - t) * 1000);
}

float AnalyticsManager::GetFps() const {
    // Divides summed frames by summed time, which weights both parts by their length: 600 frames
    // in 10 s and 60 in 2 s give 55, not 45, the mean of 60 and 30. The loading frames are in
    // neither sum.
    return FrameRate(_fpsNoAdsNb + _fpsAdsNb, _fpsNoAdsTime + _fpsAdsTime);
}

float AnalyticsManager::GetFpsNoAds() const {
    return FrameRate(_fpsNoAdsNb, _fpsNoAdsTime);
}

float AnalyticsManager::GetFpsAds() const {
    return FrameRate(_fpsAdsNb, _fpsAdsTime);
}

std::string AnalyticsManager::GetMMP() {
    return BVMANAGER->bvConfig->MmpTenjin ? services::AttributionSdk::Get().VendorId() : "";
}

void AnalyticsManager::DebugSession() {
    if (SHOW_DEBUG) engine::Log::Info("DebugSession {}", GetSessionJson());
}

}  // namespace BrevantCorp::Larchwood
