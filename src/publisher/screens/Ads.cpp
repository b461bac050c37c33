/*
 * Parks the house-ad box far off screen at creation and moves it to the centre position when
 * played. The object stays active meanwhile.
 */
#include "publisher/screens/Ads.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publisher/screens/UtilsAds.h"

namespace BrevantCorp::Larchwood {

void Ads::Describe(engine::TypeBuilder<Ads>& type) {
    type.Base<BaseManager>();
    type.Field("utilsAds", &Ads::utilsAds);
    type.Field("videoPlayer", &Ads::videoPlayer);
    type.Field("view", &Ads::view);
    type.Field("nameGame", &Ads::nameGame);
    type.Field("button", &Ads::button);
}

void Ads::OnCreate() {
    SetCrossPromo(this);
    button->Owner().SetLocalPosition({-10000, 0, 0});
}

void Ads::Play() {
    button->Owner().SetLocalPosition({0, 0, 0});
    button->GetComponent<engine::RectTransform>()->SetPosition({0, 0});
    // The report takes its identifiers from the cross-promo box's current ad, so `SetAd` has to
    // come before `Play` for them to be included.
    utilsAds->DisplayAd();
    if (videoPlayer) videoPlayer->SetEnabled(true);
    _willShow = false;
    _needRequesting = true;
}

}  // namespace BrevantCorp::Larchwood
