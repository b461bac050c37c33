/*
 * Works out skin progress from the number of wins, animates it on victory and offers a completed
 * skin for a rewarded ad. A victory compares the progress before and after the win; a full skin
 * subscribes `Unlock` to the reward event. Unlocking stores the index and then tells listeners, so
 * the same win count must still lead to the same skin at that point.
 */
#include "levelplay/skins/SkinProgressor.h"

#include <cmath>

#include "engine/core/Preferences.h"
#include "engine/flow/Progressor.h"
#include "engine/flow/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/levels/LevelLoader.h"
#include "levelplay/levels/LevelsList.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/BVManager.h"

using namespace Kelvane::Systems::GlobalEvents;

namespace {

constexpr int COMPLETE = 100;

}  // namespace

void SkinProgressor::SkinInfo::Describe(engine::TypeBuilder<SkinInfo>& type) {
    // Keeps the division in `ProgressAfter` away from 0.
    type.Field("levels", &SkinInfo::levels).Min(1);
    type.Field("skin", &SkinInfo::skin);
    type.Field("border", &SkinInfo::border);
}

void SkinProgressor::Describe(engine::TypeBuilder<SkinProgressor>& type) {
    type.Field("progressor", &SkinProgressor::progressor);
    type.Field("skin", &SkinProgressor::skin);
    type.Field("border", &SkinProgressor::border);
    type.Field("buttons", &SkinProgressor::buttons);
    type.Field("buttonNo", &SkinProgressor::buttonNo);
    type.Field("uiViewSkin", &SkinProgressor::uiViewSkin);
    type.Field("skins", &SkinProgressor::skins);
    type.Field("onSkinNotFull", &SkinProgressor::onSkinNotFull);
    type.Field("onSkinFull", &SkinProgressor::onSkinFull);
    type.Field("onSkinUnlock", &SkinProgressor::onSkinUnlock);
}

void SkinProgressor::OnCreate() {
    LevelLoader::onVictory->Add(this, &SkinProgressor::OnVictory);
}

void SkinProgressor::OnDestroy() {
    LevelLoader::onVictory->Remove(this, &SkinProgressor::OnVictory);
    // Unsubscribes only if `OfferSkin` has subscribed, and the event system may already be gone.
    if (const auto events = GlobalEventsSystem::Instance(); events && waitingForReward) {
        events->Unsubscribe(GlobalEventType::RewardedWatched, {this, &SkinProgressor::Unlock});
    }
}

// Replays the wins one at a time. With skins of 3 and 2 levels a win adds 34 to the first, so 3
// wins give index 0 with 102, and a fourth gives index 1 with 50.
SkinProgressor::Progress SkinProgressor::ProgressAfter(std::int64_t wins) const {
    Progress progress;
    for (; wins > 0; --wins) {
        // The step to the next skin waits for the next win, so a just completed skin is still
        // reported under its own index.
        if (progress.value >= COMPLETE) progress = {progress.index + 1, 0};
        if (progress.index >= skins.size()) break;
        // Rounded up, so that the skin is full after `levels` wins at the latest; 3 times 33 would
        // stop at 99.
        progress.value += static_cast<int>(std::ceil(double{COMPLETE} / skins[progress.index].levels));
    }
    return progress;
}

void SkinProgressor::OnVictory() {
    const std::int64_t earlierWins = LevelsList::Required().CurrentLevelIndexWithRounds();
    // The level index does not count this win yet, hence the 1 added for the state after it.
    const Progress before = ProgressAfter(earlierWins);
    const Progress after = ProgressAfter(earlierWins + 1);
    // Every skin was complete before this win, so the panel has nothing to show.
    if (after.index >= skins.size()) return Owner().Destroy();

    const bool isComplete = after.value >= COMPLETE;
    buttons->SetActive(isComplete);
    buttonNo->SetActive(isComplete);
    if (isComplete) {
        OfferSkin();
    } else {
        onSkinNotFull.Invoke();
    }

    skin->SetSprite(skins[after.index].skin);
    border->SetSprite(skins[after.index].border);
    // If the last win completed a skin, this one belongs to the next, whose bar starts from 0.
    progressor->InstantSetValue(before.value >= COMPLETE ? 0 : before.value);
    progressor->SetValue(after.value);
}

void SkinProgressor::OfferSkin() {
    uiViewSkin->InstantHide();
    const auto rect = uiViewSkin->GetComponent<engine::RectTransform>();
    // Pivot and equal anchors pin the view's centre to one point, at half the width and 0.65 of
    // the height of its parent.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchorMin({0.5f, 0.65f});
    rect->SetAnchorMax({0.5f, 0.65f});
    uiViewSkin->Show();

    waitingForReward = true;
    onSkinFull.Invoke();
    GlobalEventsSystem::Instance()->Subscribe(GlobalEventType::RewardedWatched,
                                              {this, &SkinProgressor::Unlock});
}

void SkinProgressor::Unlock() {
    // The level index has moved past the won level by now.
    const int index =
        static_cast<int>(ProgressAfter(LevelsList::Required().CurrentLevelIndexWithRounds()).index);
    // Stored before the event below, because `SkinsController` reads the preference when it is
    // raised.
    engine::Preferences::SetInt(SKIN_INDEX_KEY, index);
    // Skins are counted from 1 here, from 0 in the preference.
    BrevantCorp::Larchwood::BVManager::instance->analyticsManager()->AddCustomEvent(index + 1, 1);
    OnSkinUnlocked->Invoke();
    onSkinUnlock.Invoke();
    Owner().SetActive(false);
}
