/*
 * Ties the start-up scene settings to their data names and checks that the scenes they name exist.
 * Describe registers each member with its field name, and Check reads the names that were filled
 * in.
 */
#include "framework/miscellaneous/ScenesSettings.h"

void ScenesSettings::Describe(engine::TypeBuilder<ScenesSettings>& type) {
    type.Field("LoadingScene", &ScenesSettings::LoadingScene);
    type.Field("InitializationScene", &ScenesSettings::InitializationScene);
    type.Field("FirstScene", &ScenesSettings::FirstScene);
    type.Field("autoStartLoading", &ScenesSettings::autoStartLoading)
        .Hint("Нужно ли сразу загружать следующую сцену");
    type.Field("loadFirstSceneMode", &ScenesSettings::loadFirstSceneMode).Hint("Режим загрузки первой сцены");
}

void ScenesSettings::Check(std::vector<std::string>& findings) const {
    // Each name is looked up under "scenes/", so "Menu" needs the asset "scenes/Menu". A missing
    // scene adds one finding and the loop goes on, so one check reports them all.
    for (const auto* scene : {&LoadingScene, &InitializationScene, &FirstScene}) {
        if (!engine::Assets::Get().Contains("scenes/" + scene->SceneName())) {
            findings.push_back("there is no scene \"" + scene->SceneName() + "\"");
        }
    }
}
