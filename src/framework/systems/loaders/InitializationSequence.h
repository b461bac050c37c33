#pragma once

#include "engine/scene/Component.h"
#include "framework/miscellaneous/GameStartPoint.h"

namespace Kelvane::Systems::LoadersScenes {

/// Brings the game up: the framework's systems one after another, then the project's own, then the first
/// scene. Each of the three stages is a third of the loading bar. An error ends the start-up where it is.
class InitializationSequence final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InitializationSequence>& type);

    void Check(std::vector<std::string>& findings) const override;

private:
    void OnCreate() override { StartTask(InitializeSystems()); }

    engine::Task InitializeSystems();
    /// Skips a disabled system; throws for an enabled one with a disabled prerequisite.
    template <class System, class... Prerequisites>
    engine::Task InitializeSystem();
    engine::Routine Sequence();

    engine::Ref<engine::GameObject> FXSource;
    engine::Ref<engine::GameObject> comboSource;
    engine::Ref<engine::GameObject> musicSource;
    engine::Ref<engine::GameObject> projectSystems;
    engine::Ref<Miscellaneous::GameStartPoint> gameStartPoint;
};

}  // namespace Kelvane::Systems::LoadersScenes
