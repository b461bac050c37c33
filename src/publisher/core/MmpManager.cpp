/*
 * Passes start, events and consent on to the attribution managers chosen at creation. With none
 * configured, events and consent go nowhere, yet Init still invokes OnMmpsInit.
 */
#include "publisher/core/MmpManager.h"

#include "engine/assets/TypeBuilder.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVManager.h"

namespace BrevantCorp::Larchwood {

void MmpManager::Describe(engine::TypeBuilder<MmpManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
    type.Field("OnMmpsInit", &MmpManager::OnMmpsInit);
    type.Field("tenjinManager", &MmpManager::tenjinManager);
}

void MmpManager::OnCreate() {
    BVMANAGER->SetMmpManager(this);
    if (BVMANAGER->bvConfig->MmpTenjin) _mmps.push_back(tenjinManager);
}

void MmpManager::Init() {
    for (const auto& mmp : _mmps) {
        mmp->Owner().SetActive(true);
        mmp->Init();
    }
    // Invoked after the loop, so an event sent by a listener, such as the launch report, reaches
    // managers that have had their Init.
    OnMmpsInit.Invoke();
}

void MmpManager::SendEvent(const std::string& eventName) {
    for (const auto& mmp : _mmps) mmp->SendEvent(eventName);
}

void MmpManager::SetConsent(bool consent) {
    for (const auto& mmp : _mmps) mmp->SetConsent(consent);
}

}  // namespace BrevantCorp::Larchwood
