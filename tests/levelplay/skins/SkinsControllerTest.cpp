/*
 * Spawns the game's figures and checks which look they wear. The skin index comes from the
 * preferences, both when a figure is made and when the static unlock event is raised, so the index
 * has to be stored before either of them. The event outlives the figures, which makes its listener
 * count part of the test.
 */
#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "levelplay/skins/SkinProgressor.h"
#include "levelplay/skins/SkinsController.h"
#include "support/GameApp.h"

namespace {

using namespace engine;
using testing::ElementsAre;

constexpr std::string_view HERO = R"({"template": "templates/figures/Hero"})";
constexpr std::string_view AMMO = R"({"template": "templates/figures/Ammo"})";

/// The looks that are shown. Each must have been given its materials.
std::vector<std::string> Worn(Ref<GameObject> figure) {
    std::vector<std::string> names;
    for (const auto& renderer : figure->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        EXPECT_THAT(renderer->Materials(), testing::SizeIs(4));
        names.push_back(renderer->Owner().Name());
    }
    return names;
}

TEST(SkinsController, ANewFigureWearsTheStoredSkinOrKeepsItsOwnLook) {
    GameApp app;
    EXPECT_THAT(Worn(app.Spawn(HERO)), ElementsAre("DefaultSkin"));

    // Indices count from 0, so 2 is Skin3. An index that matches no skin, below or above the list,
    // leaves the figure's own look.
    const std::pair<int, std::string> cases[] = {
        {0, "Skin1"}, {2, "Skin3"}, {-1, "DefaultSkin"}, {4, "DefaultSkin"}};
    for (const auto& [index, skin] : cases) {
        Preferences::SetInt("SkinIndex", index);
        EXPECT_THAT(Worn(app.Spawn(HERO)), ElementsAre(skin));
    }
}

TEST(SkinsController, AnUnlockDressesEveryFigureThatStillExists) {
    GameApp app;
    const Ref<GameObject> hero = app.Spawn(HERO);
    const Ref<GameObject> ammo = app.Spawn(AMMO);
    // A destroyed figure must remove its listener, or the event would later call into an object
    // that no longer exists.
    app.Spawn(AMMO)->DestroyNow();
    EXPECT_EQ(SkinProgressor::OnSkinUnlocked->Count(), 2u);

    Preferences::SetInt("SkinIndex", 1);
    // The event carries no index; the figures read the stored one again.
    SkinProgressor::OnSkinUnlocked->Invoke();
    EXPECT_THAT(Worn(hero), ElementsAre("Skin2"));
    EXPECT_THAT(Worn(ammo), ElementsAre("Skin2"));
    EXPECT_THAT(app.Errors(), testing::IsEmpty());
}

}  // namespace
