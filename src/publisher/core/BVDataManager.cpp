/*
 * Raises the publisher layer's stored counters and turns some of their values into events.
 * Increment saves the new count and returns it, and CheckMmpEvent compares that count with the
 * counter's milestones. A match goes through the facade to the attribution managers, and to
 * analytics under the same name with "bv_" in front. The facade must therefore exist before this
 * component is created.
 */
#include "publisher/core/BVDataManager.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "publisher/core/BVManager.h"
#include "publisher/core/MmpManager.h"
#include "services/AnalyticsSdk.h"

namespace BrevantCorp::Larchwood {

void BVDataManager::Describe(engine::TypeBuilder<BVDataManager>& type) {
    type.Base<ADataManager>();
    // Comes after the facade's -20, because OnCreate registers with BVManager::instance.
    type.ExecutionOrder(-15);
}

void BVDataManager::OnCreate() {
    BVManager::instance->SetDataManager(this);
    // Written only when absent, so later launches keep the first time.
    if (!HasKey(TIMESTAMP)) SetInt(TIMESTAMP, GetTimestamp());
}

int BVDataManager::GetTimestamp() {
    return static_cast<int>(std::chrono::system_clock::to_time_t(engine::Time::WallClock()));
}

std::map<std::string, double> BVDataManager::GetPinecrestRevenue() const {
    return GetObject<std::map<std::string, double>>(PINECREST_REVENUE, "{}");
}

void BVDataManager::SetPinecrestRevenue(const std::map<std::string, double>& revenues) {
    SetObject(PINECREST_REVENUE, revenues);
}

void BVDataManager::IncrementInterstitialsNb() {
    CheckMmpEvent(Increment(INTERSTITIALS_NB), _interstitialsWatchedMilestones, "_interstitials_watched");
}

void BVDataManager::IncrementRewardedsNb() {
    CheckMmpEvent(Increment(REWARDEDS_NB), _rewardedsWatchedMilestones, "_rewardeds_watched");
}

void BVDataManager::IncrementLevelPlayed(bool win) {
    CheckMmpEvent(Increment(LEVEL_PLAYED), _levelPlayedMilestones, "_level_played");
    // A win raises both counters: the fifth level played, if it is the third win, sends
    // "5_level_played" and "3_level_reached".
    if (win) CheckMmpEvent(Increment(LEVEL_WON), _levelsReachedMilestones, "_level_reached");
    services::AnalyticsSdk::Get().LogEvent("bv_level_finished", {});
}

int BVDataManager::Increment(const char* key) {
    // Capping before the addition keeps a full counter at the largest int instead of overflowing.
    const int count = std::min(GetInt(key, 0), std::numeric_limits<int>::max() - 1) + 1;
    SetInt(key, count);
    return count;
}

void BVDataManager::CheckMmpEvent(int value, std::span<const int> milestones, const char* endString) {
    // Only an exact match reports: 10 interstitials do, 11 do not.
    if (std::ranges::find(milestones, value) == milestones.end()) return;
    const std::string name = std::to_string(value) + endString;
    BVManager::instance->mmpManager()->SendEvent(name);
    services::AnalyticsSdk::Get().LogEvent("bv_" + name, {});
}

}  // namespace BrevantCorp::Larchwood
