/*
 * Registers the game's types and opens its first scene. InstallGame has to run first, as the scene
 * is loaded into the application it fills; HasGameStarted can then be asked after each frame.
 */
#include "app/Game.h"

#include "engine/Install.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/RegisterFramework.h"
#include "framework/miscellaneous/PlayModeController.h"
#include "framework/systems/loaders/InitializationSequence.h"
#include "gdpanel/RegisterGdPanel.h"
#include "levelplay/RegisterLevelPlay.h"
#include "publisher/RegisterPublisher.h"
#include "publisher/bridges/RegisterBridges.h"
#include "publisher/core/BVBootstrapper.h"
#include "services/RegisterServices.h"
#include "units/RegisterUnits.h"

void InstallGame(engine::Application& app) {
    engine::Install(app);
    InstallProviders(app);

    engine::TypeRegistry& types = app.Types();
    RegisterServices(types);
    RegisterFramework(types);
    RegisterGdPanel(types);
    RegisterUnits(types);
    RegisterPublisher(types);
    RegisterLevelPlay(types);
    RegisterBridges(types);
}

bool LaunchGame(const std::string& scene) {
    BrevantCorp::Larchwood::BVBootstrapper::ExecuteBVManager();
    engine::Scenes::Load(scene);
    // Activates the scene within this call, so that the comparison below can tell whether it
    // really opened.
    engine::Scenes::Get().ActivateReadyScenes();
    return engine::Scenes::ActiveName() == scene;
}

// When the launch went straight to a scene other than the start scene, the first test already
// holds and the other two decide.
bool HasGameStarted() {
    // The sequence goes with the initialization scene, when the first game scene replaces that.
    return engine::Scenes::ActiveName() != engine::Application::Get().StartScene() &&
           !Kelvane::Miscellaneous::PlayModeController::IsForwardingToInitialization() &&
           !engine::World::Find<Kelvane::Systems::LoadersScenes::InitializationSequence>();
}
