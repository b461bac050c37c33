#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Progressor;
class Sprite;
class View;
}  // namespace engine

/// The skin panel of the victory screen. It shows how far the next skin has come and unlocks a complete one
/// for a rewarded ad. Progress is not stored: it follows from the running level number.
class SkinProgressor final : public engine::Component {
public:
    struct SkinInfo {
        static void Describe(engine::TypeBuilder<SkinInfo>& type);

        /// Won levels that the skin takes.
        int levels = 1;
        engine::Ref<engine::Sprite> skin;
        engine::Ref<engine::Sprite> border;
    };

    /// The preference that holds the index of the last unlocked skin; -1 or absent for none.
    static constexpr std::string_view SKIN_INDEX_KEY = "SkinIndex";

    static void Describe(engine::TypeBuilder<SkinProgressor>& type);

    static inline engine::PerRun<engine::Event<>> OnSkinUnlocked;

private:
    struct Progress {
        std::size_t index = 0;
        /// In percent; a complete skin has 100 or a little more.
        int value = 0;
    };

    void OnCreate() override;
    void OnDestroy() override;

    /// The index equals the number of skins when none is left to earn.
    Progress ProgressAfter(std::int64_t wins) const;
    void OnVictory();
    void OfferSkin();
    void Unlock();

    engine::Ref<engine::Progressor> progressor;
    engine::Ref<engine::Image> skin;
    engine::Ref<engine::Image> border;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::GameObject> buttonNo;
    engine::Ref<engine::View> uiViewSkin;
    std::vector<SkinInfo> skins;
    engine::ActionList onSkinNotFull;
    engine::ActionList onSkinFull;
    engine::ActionList onSkinUnlock;
    bool waitingForReward = false;
};
