#pragma once

#include <variant>

#include "engine/Application.h"

enum ExitCode { Success = 0, StepOrCheckFailed = 1, CannotStart = 2 };

/// What the command line asks for.
struct Options {
    /// Answers an exit code instead when it has printed the help or a complaint.
    static std::variant<Options, ExitCode> Parse(int argc, const char* const* argv);

    engine::LaunchSettings launch;
    std::filesystem::path script;
    /// Empty for the project's start scene.
    std::string scene;
    bool checkData = false;
    bool importConfig = false;
};
