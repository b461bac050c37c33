/*
 * Switches on the one object that matches the stored skin index and switches off the rest. It
 * reads the preference anew at creation and on each unlock event, so the index must be stored
 * before that event is raised.
 */
#include "levelplay/skins/SkinsController.h"

#include "engine/core/Preferences.h"
#include "levelplay/skins/SkinProgressor.h"

void SkinsController::Describe(engine::TypeBuilder<SkinsController>& type) {
    type.Field("skins", &SkinsController::skins);
    type.Method("UpdateSkins", &SkinsController::UpdateSkins);
}

void SkinsController::UpdateSkins() {
    const int index = engine::Preferences::GetInt(SkinProgressor::SKIN_INDEX_KEY, -1);
    // Also covers a stored index beyond a list that has become shorter.
    if (index < 0 || index >= std::ssize(skins)) return;
    for (int i = 0; i < std::ssize(skins); ++i) skins[i]->SetActive(i == index);
}

void SkinsController::OnCreate() {
    UpdateSkins();
    SkinProgressor::OnSkinUnlocked->Add(this, &SkinsController::UpdateSkins);
}

void SkinsController::OnDestroy() {
    SkinProgressor::OnSkinUnlocked->Remove(this, &SkinsController::UpdateSkins);
}
