#pragma once

#include "publisher/core/AnalyticsRecords.h"
#include "publisher/core/MmpBaseManager.h"
#include "services/AttributionSdk.h"

namespace BrevantCorp::Larchwood {

/// Starts the attribution provider, once per run, and keeps the deep-link data that every session carries.
/// Its object stays inactive until `MmpManager` wants it, since an active one starts by itself.
class TenjinManager final : public MmpBaseManager {
public:
    static void Describe(engine::TypeBuilder<TenjinManager>& type);

    void Init() override;
    void SendEvent(const std::string& eventName) override;
    void SetConsent(bool consent) override;

    /// Keys that `data` lacks leave their fields as they are.
    void DeferredDeeplinkCallback(const services::DeeplinkData& data);

    AnalyticsRecords::TenjinData tenjinData;

private:
    void OnStart() override { Init(); }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override {}

    engine::Ref<services::AttributionSdk> _tenjin;
};

}  // namespace BrevantCorp::Larchwood
