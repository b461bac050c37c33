/*
 * Swaps a per-launch flag to false on the first `OnStart`, so later instances make no request.
 */
#include "publisher/bridges/FirstSessionSend.h"

#include "engine/scene/World.h"
#include "publisher/bridges/AdsController.h"

engine::PerRun<FirstSessionSend::Launch> FirstSessionSend::launch;

void FirstSessionSend::OnStart() {
    if (std::exchange(launch->justStarted, false)) engine::World::Find<AdsController>()->ShowInterstitial();
}
