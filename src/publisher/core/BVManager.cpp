/*
 * Sets up the facade that the other managers register with, and turns the start and end of a level
 * into analytics reports and stored counts. OnCreate publishes the instance, which the managers'
 * own OnCreate methods rely on, so it has to run before theirs. _hasGameStarted pairs each counted
 * finish with one start.
 */
#include "publisher/core/BVManager.h"

#include "engine/Application.h"
#include "engine/assets/TypeBuilder.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/MmpManager.h"

namespace BrevantCorp::Larchwood {

namespace {

constexpr int REPORTED_LAUNCH = 20;

}  // namespace

void BVManager::Describe(engine::TypeBuilder<BVManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-20);
    type.Field("bvConfig", &BVManager::bvConfig);
}

bool BVManager::IsTestBuild() {
    return engine::Application::Get().Settings().developer;
}

void BVManager::OnCreate() {
    if (instance) {
        Owner().DestroyNow();
        // Leaving here keeps the first facade in both shared references.
        return;
    }
    instance = this;
    SetBvManager(this);
    Owner().KeepAcrossScenes();
    if (!IsTestBuild()) {
        bvConfig->activeLogs = {};
        bvConfig->ABDebugLog = false;
    }
    engine::Log::Info("[Larchwood] BVManager : Initialize !");
}

void BVManager::OnStart() {
    dataManager()->IncrementPlayerLaunchCount();
    // Tested after the increment, so it holds on the 20th launch and not on the 21st.
    if (GetPlayerLaunchCount() == REPORTED_LAUNCH) {
        // Waits for the attribution managers, since an event sent before their start is lost.
        mmpManager()->OnMmpsInit.Add(this, [this] { mmpManager()->SendEvent("20_game_launch"); });
    }
}

void BVManager::OnGameStarted(int level) {
    if (_hasGameStarted) return;
    _hasGameStarted = true;
    analyticsManager()->OnGameStarted(level);
    // Counted at the start, whereas levels played are counted at the finish, so an abandoned level
    // raises only this one.
    dataManager()->IncrementPlayerGameCount();
}

void BVManager::OnGameFinished(bool levelComplete, float score) {
    if (!_hasGameStarted) return;
    _hasGameStarted = false;
    analyticsManager()->OnGameFinished(levelComplete, score);
    dataManager()->IncrementLevelPlayed(levelComplete);
}

int BVManager::GetPlayerLaunchCount() const {
    return dataManager()->GetPlayerLaunchCount();
}

}  // namespace BrevantCorp::Larchwood
