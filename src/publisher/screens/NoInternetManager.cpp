/*
 * Keeps the no-connection canvas hidden from creation on and matches it to the network state at
 * each check.
 */
#include "publisher/screens/NoInternetManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/net/Network.h"
#include "publisher/core/BVManager.h"

namespace BrevantCorp::Larchwood {

void NoInternetManager::Describe(engine::TypeBuilder<NoInternetManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
    type.Field("canvas", &NoInternetManager::canvas);
    type.Method("CheckInternet", &NoInternetManager::CheckInternet);
}

void NoInternetManager::OnCreate() {
    BVMANAGER->SetNoInternetManager(this);
    canvas->SetActive(false);
}

void NoInternetManager::CheckInternet() {
    // Nothing here polls: an open screen stays until the next call.
    canvas->SetActive(!engine::Network::IsReachable());
}

}  // namespace BrevantCorp::Larchwood
