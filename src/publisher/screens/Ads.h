#pragma once

#include <optional>
#include <utility>

#include "publisher/core/BaseManager.h"
#include "publisher/screens/AdJson.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace BrevantCorp::Larchwood {

class UtilsAds;

/// The box that presents a house ad. It waits off screen until it is played, which this game never asks for.
class Ads final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<Ads>& type);

    /// Brings the box on screen and reports the display.
    void Play();
    /// House ads are switched off in this version of the layer: these three do nothing.
    void Show() {}
    void Hide() {}
    void RequestAd() {}

    const std::optional<AdJson>& ad() const { return _ad; }
    void SetAd(std::optional<AdJson> value) { _ad = std::move(value); }

    engine::Ref<UtilsAds> utilsAds;
    /// Optional: a component that plays into `view` while it is enabled.
    engine::Ref<engine::Component> videoPlayer;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Text> nameGame;
    engine::Ref<engine::Button> button;

private:
    void OnCreate() override;

    std::optional<AdJson> _ad;
    bool _willShow = false;
    bool _needRequesting = true;
};

}  // namespace BrevantCorp::Larchwood
