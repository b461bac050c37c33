/*
 * Leads from the command line to an exit code. RunProgram parses, and Run sets up the application
 * and picks one job: data check, import, script or free play. Both ways of playing create the
 * MainLoop before LaunchGame, so that it hears errors logged during the launch.
 */
#include "app/Program.h"

#include "app/DataCheck.h"
#include "app/Game.h"
#include "app/Script.h"
#include "app/ScriptedPlayer.h"
#include "publisher/core/BVConfig.h"

using namespace engine;

namespace {

/// A window stays on the loading screen after a failed start-up; with nobody to close it, we give up.
ExitCode PlayFreely(Application& app, const std::string& scene) {
    MainLoop loop(app);
    if (!LaunchGame(scene)) return CannotStart;
    while (!app.HasQuit() && !(app.Settings().headless && loop.HasStartUpFailed())) loop.RunFrame();
    // Closing the window during a failed start-up still counts as not having started.
    return loop.IsStartUpInTrouble() ? CannotStart : Success;
}

ExitCode PlayScript(Application& app, const std::string& scene, Script script) {
    MainLoop loop(app);
    ScriptedPlayer player(loop);
    // Preferences at the head of the script are set before the launch, so the start-up already
    // sees them.
    script.Prepare(player);
    if (!LaunchGame(scene)) return CannotStart;
    try {
        script.Play(player);
    } catch (const std::exception& error) {
        // Asked before the error is written: the loop listens to the log, and this very line would
        // make a failed step look like a failed start-up.
        const bool neverStarted = loop.IsStartUpInTrouble();
        Log::Write(LogLevel::Error, error.what());
        return neverStarted ? CannotStart : StepOrCheckFailed;
    }
    return loop.IsStartUpInTrouble() ? CannotStart : Success;
}

ExitCode ImportConfig() {
    const auto config = BrevantCorp::Larchwood::BVConfig::Create();
    if (!config) throw std::runtime_error("resources/BVConfigData.json holds no configuration");
    return config->EditorImportConfig() ? Success : StepOrCheckFailed;
}

ExitCode Run(const Options& options) {
    Application app(options.launch);
    InstallGame(app);
    if (options.checkData) return DataCheck().Run() ? Success : StepOrCheckFailed;
    if (options.importConfig) return ImportConfig();

    const std::string& scene = options.scene.empty() ? app.StartScene() : options.scene;
    // The script is parsed before PlayScript begins, so a mistake in it ends the run before any
    // scene is loaded.
    const ExitCode code =
        options.script.empty() ? PlayFreely(app, scene) : PlayScript(app, scene, Script(options.script));
    app.Quit();
    return code;
}

}  // namespace

ExitCode RunProgram(int argc, const char* const* argv) {
    const std::variant<Options, ExitCode> parsed = Options::Parse(argc, argv);
    const Options* options = std::get_if<Options>(&parsed);
    if (!options) return std::get<ExitCode>(parsed);
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
        return options->checkData || options->importConfig ? StepOrCheckFailed : CannotStart;
    }
}
