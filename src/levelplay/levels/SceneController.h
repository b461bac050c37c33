#pragma once

#include "engine/scene/Component.h"

class Canon;

/// The rule of zombie levels, looked at once a second: won when no human is left alive, lost when the shots
/// and the zombies are gone and no fallen human is about to rise as one.
class SceneController final : public engine::Component {
private:
    void OnStart() override;

    engine::Routine CheckVictory();
    engine::Routine CheckDefeat();
    bool IsLost() const;

    engine::Ref<Canon> canon;
    engine::RoutineHandle defeatCheck;
};
