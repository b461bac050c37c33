/*
 * Hands the bridge components to the registry in a single call; a new bridge has to join this list
 * to be registered with them.
 */
#include "publisher/bridges/RegisterBridges.h"

#include "publisher/bridges/AdsController.h"
#include "publisher/bridges/ConnectionChecker.h"
#include "publisher/bridges/EventsController.h"
#include "publisher/bridges/FirstSessionSend.h"
#include "publisher/bridges/SettingsButtonController.h"

void RegisterBridges(engine::TypeRegistry& types) {
    types.Add<AdsController, ConnectionChecker, EventsController, FirstSessionSend,
              SettingsButtonController>();
}
