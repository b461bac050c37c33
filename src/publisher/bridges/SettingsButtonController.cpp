/*
 * Passes a button's call on to the publisher's settings manager, through a method described by
 * name, and keeps no state itself.
 */
#include "publisher/bridges/SettingsButtonController.h"

#include "publisher/core/BVManager.h"
#include "publisher/screens/SettingManager.h"

void SettingsButtonController::Describe(engine::TypeBuilder<SettingsButtonController>& type) {
    type.Method("ShowBrevantSettings", &SettingsButtonController::ShowBrevantSettings);
}

void SettingsButtonController::ShowBrevantSettings() {
    BrevantCorp::Larchwood::BVManager::instance->settingManager()->Show();
}
