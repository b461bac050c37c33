#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/AnalyticsSdk.h"

namespace services {

/// A file in the profile folder that takes one event per line: `{"name": ..., "parameters": {...}}`.
class EventFile {
public:
    explicit EventFile(const std::string& fileName);

    /// A file that cannot be written costs its events and one warning.
    void Append(const std::string& name, const std::vector<EventParameter>& parameters);

private:
    std::filesystem::path path;
    bool hasWarned = false;
};

}  // namespace services
