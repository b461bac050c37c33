/*
 * Runs the consent screen as a small state machine over three panels. `OnCreate` builds the
 * partner buttons, fills in the product's name and wires the buttons; `Show` opens step 1, and the
 * buttons then move between steps through `ShowStep` or end in `Close`. `Close` stores both flags
 * and runs the action given to `Show`.
 */
#include "publisher/screens/GdprManager.h"

#include <utility>

#include "engine/assets/TypeBuilder.h"
#include "engine/device/ProductSettings.h"
#include "engine/net/Network.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/BvAttributes.h"

namespace BrevantCorp::Larchwood {

namespace {

std::string WithProductName(std::string text) {
    constexpr std::string_view MARK = "[GAME]";
    const std::string& name = engine::ProductSettings::Instance().productName;
    // The search resumes after the inserted name, so a name that itself contains the mark cannot
    // loop forever. With the name "Comet", "Play [GAME]!" matches at 5, becomes "Play Comet!" and
    // is searched again from 10.
    for (size_t at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at + name.size())) {
        text.replace(at, MARK.size(), name);
    }
    return text;
}

}  // namespace

void GdprManager::Privacy::Describe(engine::TypeBuilder<Privacy>& type) {
    type.Field("label", &Privacy::label).Mark(BvReadOnlyAttribute{});
    type.Field("link", &Privacy::link).Mark(BvReadOnlyAttribute{});
    type.Field("display", &Privacy::display);
}

void GdprManager::Describe(engine::TypeBuilder<GdprManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
    type.Field("canvas", &GdprManager::canvas);
    type.Field("pfBPrivacy", &GdprManager::pfBPrivacy);
    type.Field("gridPrivacies", &GdprManager::gridPrivacies);
    type.Field("step1", &GdprManager::step1);
    type.Field("step2", &GdprManager::step2);
    type.Field("step3", &GdprManager::step3);
    type.Field("bS1Accept", &GdprManager::bS1Accept);
    type.Field("bS1No", &GdprManager::bS1No);
    type.Field("bS2Accept", &GdprManager::bS2Accept);
    type.Field("bS2Next", &GdprManager::bS2Next);
    type.Field("bS3Accept", &GdprManager::bS3Accept);
    type.Field("bS3Back", &GdprManager::bS3Back);
    type.Field("togAnalytics", &GdprManager::togAnalytics);
    type.Field("togAds", &GdprManager::togAds);
    type.Field("texts", &GdprManager::texts);
    type.Field("privacies", &GdprManager::privacies);
}

void GdprManager::OnCreate() {
    BVMANAGER->SetGdprManager(this);
    for (const Privacy& privacy : privacies) {
        if (privacy.display) AddPartnerButton(privacy);
    }
    Hide();
    for (const auto& label : texts) label->SetText(WithProductName(label->GetText()));

    // Accepting in step 1 or 2 grants both consents, whatever the toggles of step 3 show.
    bS1Accept->OnClick.Add(this, [this] { Close(true, true); });
    bS2Accept->OnClick.Add(this, [this] { Close(true, true); });
    bS1No->OnClick.Add(this, [this] { ShowStep(*step2); });
    bS2Next->OnClick.Add(this, [this] { ShowStep(*step3); });
    bS3Back->OnClick.Add(this, [this] { ShowStep(*step2); });
    // The toggles are read at the click, not when the handler is added, so the final choice
    // counts.
    bS3Accept->OnClick.Add(this, [this] { Close(togAnalytics->IsOn(), togAds->IsOn()); });
}

void GdprManager::AddPartnerButton(const Privacy& privacy) {
    const engine::Ref<engine::GameObject> button = pfBPrivacy->Instantiate(gridPrivacies);
    button->SetName(privacy.label);
    button->SetActive(true);
    button->GetComponentInChildren<engine::Text>()->SetText(privacy.label);
    // The handler keeps its own copy of the link and does not depend on the `privacy` reference
    // after this call. An empty link is replaced by the publisher's page at the click.
    button->GetComponent<engine::Button>()->OnClick.Add([link = privacy.link] {
        engine::Network::OpenUrl(link.empty() ? AdsManager::DATA_PRIVACY_URL() : link);
    });
}

void GdprManager::Show(engine::Callback<> action) {
    // Only here are the toggles loaded from the stored flags, so going back from step 3 and
    // returning keeps an unsaved choice.
    togAnalytics->SetIsOn(BVMANAGER->dataManager()->GetGdprAnalytics());
    togAds->SetIsOn(BVMANAGER->dataManager()->GetGdprAds());
    _action = std::move(action);
    ShowStep(*step1);
}

void GdprManager::Hide() {
    canvas->Owner().SetActive(false);
    for (const auto& step : {step1, step2, step3}) step->SetActive(false);
}

void GdprManager::ShowStep(engine::GameObject& step) {
    // Hiding everything first guarantees that just one step is active, whichever was open before.
    Hide();
    canvas->Owner().SetActive(true);
    step.SetActive(true);
}

void GdprManager::Close(bool analytics, bool ads) {
    BVMANAGER->dataManager()->SetGdprAnalytics(analytics);
    BVMANAGER->dataManager()->SetGdprAds(ads);
    Hide();
    // The flags are already stored, so the action can read the new choice. `_action` is emptied
    // before the call, so an action that calls `Show` again keeps the new callback it sets.
    std::exchange(_action, nullptr)();
}

}  // namespace BrevantCorp::Larchwood
