#pragma once

#include "engine/scene/Component.h"

class Canon;

/// Sets the level's number of shots, shows them as waiting figures, and has the next figure jump into the
/// cannon after each shot.
class Shots final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Shots>& type);

    /// Stores one more bonus shot for good and counts this level's shots anew, which gives back those already
    /// fired as far as figures remain.
    void AddBonusShot();
    /// Several reloads may run at once.
    void Reload();

private:
    void OnCreate() override;

    void SetCount();
    bool HasNextFigure() const;
    engine::Routine PlayReload();

    int defaultShotsAmount = 3;
    engine::Ref<Canon> canon;
    engine::Ref<engine::GameObject> cannonVisual;
    engine::Ref<engine::GameObject> loadedModel;
    /// The figures, the next to be loaded first.
    std::vector<engine::Ref<engine::GameObject>> shots;
};
