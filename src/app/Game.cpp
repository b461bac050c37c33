#include "app/Game.h"

#include "engine/Install.h"
#include "engine/scene/Scenes.h"
#include "framework/RegisterFramework.h"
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
    engine::Scenes::Get().ActivateReadyScenes();
    return engine::Scenes::ActiveName() == scene;
}

bool HasGameStarted() {
    return engine::Scenes::ActiveName() == "Game";
}
