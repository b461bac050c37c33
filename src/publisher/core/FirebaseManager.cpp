/*
 * Starts the analytics SDK's dependency check and leaves collection to its callback.
 */
#include "publisher/core/FirebaseManager.h"

#include "engine/assets/TypeBuilder.h"
#include "services/AnalyticsSdk.h"

namespace BrevantCorp::Larchwood {

void FirebaseManager::Describe(engine::TypeBuilder<FirebaseManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
}

void FirebaseManager::OnStart() {
    services::AnalyticsSdk& sdk = services::AnalyticsSdk::Get();
    // The callback captures the SDK and not this manager, so it does not need the manager alive.
    sdk.CheckAndFixDependencies([&sdk] { sdk.SetCollectionEnabled(true); });
}

}  // namespace BrevantCorp::Larchwood
