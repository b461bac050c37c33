/*
 * Turns the command line into launch settings. Parse sets the defaults first and binds the options
 * to them, so whatever is not given keeps its default. Folders are read as strings and copied into
 * the settings after parsing.
 */
#include "app/Options.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

// A non-empty XDG_DATA_HOME wins, then .local/share under HOME; without either, that path starts
// at the current folder.
std::filesystem::path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share";
}

}  // namespace

std::variant<Options, ExitCode> Options::Parse(int argc, const char* const* argv) {
    Options options;
    engine::LaunchSettings& launch = options.launch;
    launch.headless = false;
    // A new seed for each run, unless --seed overwrites it.
    launch.seed = std::random_device()();
    std::string profile = UserDataFolder() / "pinfall";
    std::string data = engine::Assets::ShippedFolder();
    std::string script;

    CLI::App cli("Pinfall: drag to aim the cannon, release to fire.", "pinfall");
    cli.add_flag("--headless", launch.headless,
                 "No window or sound; frames of 1/30 s, as fast as they compute");
    cli.add_option("--script", script, "Play the script, then quit")->check(CLI::ExistingFile);
    cli.add_option("--seed", launch.seed, "The random seed");
    cli.add_option("--profile", profile, "The folder that keeps the progress")->capture_default_str();
    // The check applies to a folder given on the command line, not to the default.
    cli.add_option("--data", data, "The data folder")->check(CLI::ExistingDirectory);
    cli.add_option("--scene", options.scene, "Open this scene instead of the loading scene");
    cli.add_flag("--developer", launch.developer, "Run as a developer build rather than a store build");
    cli.add_flag("--check-data", options.checkData, "Load and check every data file, and list every finding");
    cli.add_flag("--import-config", options.importConfig, "Import the publisher configuration");
    try {
        // CLI11 reports a request for help as an exception too, derived from ParseError, so it has
        // to be caught first.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        cli.exit(help);
        return Success;
    } catch (const CLI::ParseError& error) {
        engine::Log::Error("{} (see --help)", error.what());
        return CannotStart;
    }

    // Comes after the parsing, so both modes run without a window even when --headless is not
    // given.
    launch.headless |= options.checkData || options.importConfig;
    launch.profileFolder = profile;
    launch.dataFolders = {data};
    options.script = script;
    return options;
}
