#pragma once

#include "app/Options.h"

/// The whole program, from the command line to the exit code.
ExitCode RunProgram(int argc, const char* const* argv);
