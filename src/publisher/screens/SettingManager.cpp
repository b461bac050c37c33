/*
 * Fills and wires the settings screen. `OnCreate` sets the scaling and the version line, and
 * `OnStart` decides whether the language button appears and connects the remaining buttons. The
 * canvas match is set again on each frame, and the flag is redrawn after each change of language.
 */
#include "publisher/screens/SettingManager.h"

#include "engine/Application.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/device/ProductSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/core/ABTestingManager.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVManager.h"
#include "publisher/core/I18nManager.h"
#include "publisher/core/I18nResourcesManager.h"

namespace BrevantCorp::Larchwood {

namespace {

constexpr float LANDSCAPE_MATCH = 0.69f;
constexpr double DOUBLE_TAP_SECONDS = 0.3;

}  // namespace

void SettingManager::Describe(engine::TypeBuilder<SettingManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-10);
    type.Requires<engine::CanvasScaler>();
    type.Field("content", &SettingManager::content);
    type.Field("bClose", &SettingManager::bClose);
    type.Field("bCloseBlackBG", &SettingManager::bCloseBlackBG);
    type.Field("bDataPrivacy", &SettingManager::bDataPrivacy);
    type.Field("panelBts", &SettingManager::panelBts);
    type.Field("bLang", &SettingManager::bLang);
    type.Field("tVersion", &SettingManager::tVersion);
    type.Field("bVersion", &SettingManager::bVersion);
}

void SettingManager::OnCreate() {
    UpdateCanvasScaler();
    BVMANAGER->SetSettingManager(this);
    bLang->Owner().SetActive(false);

    // Version 1.2, layer version 3 and sample "B" give "v1.2  sdk3 (B)"; without a sample the
    // brackets are left out.
    std::string version =
        fmt::format("v{}  sdk{}", engine::ProductSettings::Instance().version, BVConfig::VERSION);
    const std::string& sample = BVMANAGER->abTestingManager()->GetPlayerSample();
    if (!sample.empty()) version += " (" + sample + ")";
    tVersion->SetText(version);
    bVersion->OnClick.Add(this, &SettingManager::OnVersionClick);
}

void SettingManager::OnStart() {
    // With fewer than two languages there is nothing to switch, so the button stays off as
    // `OnCreate` left it.
    if (BVMANAGER->i18nManager()->i18NResourcesManager->i18ns.size() >= 2) {
        bLang->Owner().SetActive(true);
        ShowFlag();
        bLang->OnClick.Add(this, &SettingManager::OnLanguageClick);
    }
    // The panel follows the language button's own flag, so it has to be set after the block above.
    panelBts->SetActive(bLang->Owner().IsActiveSelf());
    bClose->OnClick.Add(this, &SettingManager::Hide);
    bCloseBlackBG->OnClick.Add(this, &SettingManager::Hide);
    bDataPrivacy->OnClick.Add(this, [] { BVManager::instance->adsManager()->DisplayGDPR(); });
}

void SettingManager::UpdateCanvasScaler() {
    const glm::ivec2 screen = engine::Application::Get().screenSize;
    // Only a screen wider than it is high counts as landscape: 1920x1080 gives 0.69, while
    // 1080x1920 and a square one give 0.
    GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(screen.x > screen.y ? LANDSCAPE_MATCH : 0);
}

void SettingManager::OnVersionClick() {
    // Taps at 10.0 and 10.2 seconds open the debugger; taps at 10.0 and 10.4 do not. Each tap
    // becomes the new reference, so a third quick one opens it again.
    if (engine::Time::Now() - _versionLastClick < DOUBLE_TAP_SECONDS) {
        services::AdMediationSdk::Get().ShowMediationDebugger();
    }
    _versionLastClick = engine::Time::Now();
}

void SettingManager::OnLanguageClick() {
    // The language changes first, because `ShowFlag` draws the current one.
    BVMANAGER->i18nManager()->NextLanguages();
    ShowFlag();
}

void SettingManager::ShowFlag() {
    bLang->GetComponent<engine::Image>()->SetSprite(BVMANAGER->i18nManager()->GetCurrentStrite());
}

}  // namespace BrevantCorp::Larchwood
