/*
 * Adds the publisher classes to the type registry, group by group, in a single call. A new class
 * needs its header included above and a place in one of the lists.
 */
#include "publisher/RegisterPublisher.h"

#include "engine/assets/TypeBuilder.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/ABTestingManager.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/BrevantVersionChecker.h"
#include "publisher/core/FBManager.h"
#include "publisher/core/FirebaseManager.h"
#include "publisher/core/I18nElement.h"
#include "publisher/core/I18nManager.h"
#include "publisher/core/I18nResourcesManager.h"
#include "publisher/core/I18nTable.h"
#include "publisher/core/MmpManager.h"
#include "publisher/core/ProviderFile.h"
#include "publisher/core/PublisherSettings.h"
#include "publisher/core/RequestManager.h"
#include "publisher/core/TenjinManager.h"
#include "publisher/screens/Ads.h"
#include "publisher/screens/GdprManager.h"
#include "publisher/screens/NoInternetManager.h"
#include "publisher/screens/SettingManager.h"
#include "publisher/screens/UtilsAds.h"

void RegisterPublisher(engine::TypeRegistry& types) {
    using namespace BrevantCorp::Larchwood;
    // `AdsManager` reads its ad unit keys from `BVConfig` and its SDK key from
    // `PublisherSettings`.
    types.Add<BVConfig, PublisherSettings, ProviderFile, I18nTable>();
    types.Add<BVManager, BVDataManager, ABTestingManager, BrevantVersionChecker, AnalyticsManager,
              RequestManager>();
    // `AdsManager` starts the `MmpManager` itself, once the ad SDK is ready.
    types.Add<MmpManager, TenjinManager, FirebaseManager, FBManager>();
    types.Add<I18nResourcesManager, I18nManager, I18nElement>();
    // `AdsManager` sets its execution order in its own `Describe`, not by its place here.
    types.Add<AdsManager, SettingManager, GdprManager, NoInternetManager, UtilsAds, Ads>();
}
