#pragma once

#include <string>

namespace engine {

/// What the machine tells about itself. What it does not tell is "unknown" or 0.
struct DeviceInfo {
    static DeviceInfo Read();

    std::string model;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    int processorCount = 0;
    int processorMegahertz = 0;
    std::string processorType;
};

/// The user's preferred language as a lower-case ISO 639 code, or "" when none is set.
std::string SystemLanguage();

}  // namespace engine
