/*
 * Starts the social SDK by one of two paths that meet in OnInitialized: a direct call when the SDK
 * already runs, or the callback of Initialize. Without an application id _isEnable stays false and
 * both callbacks do nothing.
 */
#include "publisher/core/FBManager.h"

#include "engine/assets/TypeBuilder.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVManager.h"
#include "services/SocialSdk.h"

using services::SocialSdk;

namespace BrevantCorp::Larchwood {

void FBManager::Describe(engine::TypeBuilder<FBManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
}

void FBManager::OnCreate() {
    BVMANAGER->SetFbManager(this);
    if (BVMANAGER->bvConfig->FbAppId.empty()) {
        BVConfig::LogWarning("[Social] not init");
        return;
    }
    // Set before the calls below, because OnInitialized returns at once without it.
    _isEnable = true;
    if (SocialSdk::Get().IsInitialized()) {
        OnInitialized();
    } else {
        SocialSdk::Get().Initialize({this, &FBManager::OnInitialized}, {this, &FBManager::OnGameShown});
    }
}

void FBManager::OnInitialized() {
    if (!_isEnable) return;
    if (SocialSdk::Get().IsInitialized()) {
        SocialSdk::Get().ActivateApp();
    } else {
        engine::Log::Info("[Larchwood] The social SDK failed to initialize");
    }
}

void FBManager::OnGameShown(bool shown) {
    // Scale 0 freezes game time while the game is hidden; showing it again sets 1, whatever the
    // scale was before.
    if (_isEnable) engine::Time::SetScale(shown ? 1 : 0);
}

}  // namespace BrevantCorp::Larchwood
