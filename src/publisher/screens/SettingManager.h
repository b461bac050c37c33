#pragma once

#include "publisher/core/BaseManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace BrevantCorp::Larchwood {

/// The settings screen: the language, data privacy and the version line, on which a double tap opens the
/// ad-mediation provider's debugger.
class SettingManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<SettingManager>& type);

    void Show() { content->SetActive(true); }
    /// Fits the canvas to the screen's orientation.
    void UpdateCanvasScaler();

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Button> bClose, bCloseBlackBG;
    engine::Ref<engine::Button> bDataPrivacy;
    engine::Ref<engine::GameObject> panelBts;
    engine::Ref<engine::Button> bLang;
    engine::Ref<engine::Text> tVersion;
    engine::Ref<engine::Button> bVersion;

private:
    void OnCreate() override;
    void OnStart() override;
    /// A window, unlike a phone, changes its shape while the game runs.
    void OnFrame() override { UpdateCanvasScaler(); }

    void Hide() { content->SetActive(false); }
    void OnVersionClick();
    void OnLanguageClick();
    void ShowFlag();

    double _versionLastClick = 0;
};

}  // namespace BrevantCorp::Larchwood
