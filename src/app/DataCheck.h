#pragma once

#include <set>
#include <string>

#include "engine/core/Log.h"

/// Loads every data file and runs its own checks.
class DataCheck final : public engine::Object {
public:
    /// Logs each finding as an error; answers true when there was none.
    bool Run();

private:
    void CheckFile(const std::string& path);
    /// A mistake in a file that others use is met many times and listed once.
    void Report(const std::string& finding);

    std::set<std::string> reported;
    int errorCount = 0;
};
