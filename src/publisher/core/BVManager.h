#pragma once

#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class BVConfig;
class BVDataManager;
class FBManager;
class GdprManager;
class I18nManager;
class MmpManager;
class NoInternetManager;
class RequestManager;
class SettingManager;

/// The facade of the publisher's services, on a root object that lives from before the first scene to the end
/// of the run. Each manager registers here when it is created. A second facade destroys its own object.
class BVManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<BVManager>& type);

    static inline engine::Ref<BVManager> instance;

    /// False in a store build, where the layer's optional logs are silent.
    static bool IsTestBuild();

    /// Reports the start of a level by its 1-based running number. Ignored while another is open.
    void OnGameStarted(int level);
    /// Reports the end of the open level. Ignored when there is none.
    void OnGameFinished(bool levelComplete, float score);
    bool HasGameStarted() const { return _hasGameStarted; }

    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

    engine::Ref<ABTestingManager> abTestingManager() const { return _abTestingManager; }
    engine::Ref<AdsManager> adsManager() const { return _adsManager; }
    engine::Ref<AnalyticsManager> analyticsManager() const { return _analyticsManager; }
    engine::Ref<FBManager> fbManager() const { return _fbManager; }
    engine::Ref<GdprManager> gdprManager() const { return _gdprManager; }
    engine::Ref<I18nManager> i18nManager() const { return _i18nManager; }
    engine::Ref<MmpManager> mmpManager() const { return _mmpManager; }
    engine::Ref<NoInternetManager> noInternetManager() const { return _noInternetManager; }
    engine::Ref<RequestManager> requestManager() const { return _requestManager; }
    engine::Ref<SettingManager> settingManager() const { return _settingManager; }
    engine::Ref<BVDataManager> dataManager() const { return _dataManager; }

    void SetAbTestingManager(engine::Ref<ABTestingManager> manager) { _abTestingManager = manager; }
    void SetAdsManager(engine::Ref<AdsManager> manager) { _adsManager = manager; }
    void SetAnalyticsManager(engine::Ref<AnalyticsManager> manager) { _analyticsManager = manager; }
    void SetFbManager(engine::Ref<FBManager> manager) { _fbManager = manager; }
    void SetGdprManager(engine::Ref<GdprManager> manager) { _gdprManager = manager; }
    void SetI18nManager(engine::Ref<I18nManager> manager) { _i18nManager = manager; }
    void SetMmpManager(engine::Ref<MmpManager> manager) { _mmpManager = manager; }
    void SetNoInternetManager(engine::Ref<NoInternetManager> manager) { _noInternetManager = manager; }
    void SetRequestManager(engine::Ref<RequestManager> manager) { _requestManager = manager; }
    void SetSettingManager(engine::Ref<SettingManager> manager) { _settingManager = manager; }
    void SetDataManager(engine::Ref<BVDataManager> manager) { _dataManager = manager; }

    engine::Ref<BVConfig> bvConfig;

private:
    void OnCreate() override;
    void OnStart() override;

    bool _hasGameStarted = false;
    engine::Ref<ABTestingManager> _abTestingManager;
    engine::Ref<AdsManager> _adsManager;
    engine::Ref<AnalyticsManager> _analyticsManager;
    engine::Ref<FBManager> _fbManager;
    engine::Ref<GdprManager> _gdprManager;
    engine::Ref<I18nManager> _i18nManager;
    engine::Ref<MmpManager> _mmpManager;
    engine::Ref<NoInternetManager> _noInternetManager;
    engine::Ref<RequestManager> _requestManager;
    engine::Ref<SettingManager> _settingManager;
    engine::Ref<BVDataManager> _dataManager;
};

}  // namespace BrevantCorp::Larchwood
