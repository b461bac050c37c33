#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "publisher/core/BaseManager.h"

namespace engine {
class Button;
class Canvas;
class Template;
class Text;
class Toggle;
}  // namespace engine

namespace BrevantCorp::Larchwood {

/// A consent screen in three steps: accept everything, read about the partners, choose. It stores the two
/// consent flags; the ad provider gets its own at the next launch.
class GdprManager final : public BaseManager {
public:
    struct Privacy {
        static void Describe(engine::TypeBuilder<Privacy>& type);

        std::string label;
        /// Left out for the publisher itself, whose page is `DATA_PRIVACY_URL`.
        std::string link;
        bool display = true;
    };

    static void Describe(engine::TypeBuilder<GdprManager>& type);

    /// `action` runs when the screen closes.
    void Show(engine::Callback<> action);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Template> pfBPrivacy;
    engine::Ref<engine::GameObject> gridPrivacies;
    engine::Ref<engine::GameObject> step1, step2, step3;
    engine::Ref<engine::Button> bS1Accept, bS1No, bS2Accept, bS2Next, bS3Accept, bS3Back;
    engine::Ref<engine::Toggle> togAnalytics, togAds;
    /// Labels in which "[GAME]" stands for the product's name.
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<Privacy> privacies;

private:
    void OnCreate() override;
    void AddPartnerButton(const Privacy& privacy);
    void Hide();
    void ShowStep(engine::GameObject& step);
    void Close(bool analytics, bool ads);

    engine::Callback<> _action;
};

}  // namespace BrevantCorp::Larchwood
