/*
 * Adds the test ad's component class to the type registry and the four local provider modules to
 * the application; each provider needs its own line here.
 */
#include "services/RegisterServices.h"

#include "engine/assets/TypeBuilder.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalSocial.h"

void RegisterServices(engine::TypeRegistry& types) {
    types.Add<services::TestAdView>();
}

void InstallProviders(engine::Application& app) {
    app.AddModule<services::LocalAds>();
    app.AddModule<services::LocalAnalytics>();
    app.AddModule<services::LocalAttribution>();
    app.AddModule<services::LocalSocial>();
}
