/*
 * Describes the machine from Linux system files, `uname` and SDL, and asks SDL for the user's
 * language.
 */
#include "engine/device/DeviceInfo.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace engine {

namespace {

/// The rest of the file's first line that starts with `label`, without the punctuation around it.
std::string ReadEntry(const char* path, std::string_view label = "") {
    // Trimming these from both ends turns a line such as PRETTY_NAME="Some Linux" into Some Linux.
    constexpr std::string_view PUNCTUATION = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(label)) continue;
        const size_t first = line.find_first_not_of(PUNCTUATION, label.size());
        // A matching line with nothing but punctuation after the label is passed over, and the
        // search goes on. A file that cannot be opened yields no lines and ends at "unknown".
        if (first != std::string::npos)
            return line.substr(first, line.find_last_not_of(PUNCTUATION) + 1 - first);
    }
    return "unknown";
}

std::string ReadOperatingSystem() {
    utsname kernel{};
    uname(&kernel);
    return fmt::format("{} {} ({})", kernel.sysname, kernel.release,
                       ReadEntry("/etc/os-release", "PRETTY_NAME"));
}

}  // namespace

DeviceInfo DeviceInfo::Read() {
    // `atoi` stops at the decimal point, so "2400.000" gives 2400, and it turns "unknown" into 0.
    return {
        .model = ReadEntry("/sys/class/dmi/id/product_name"),
        .operatingSystem = ReadOperatingSystem(),
        .memoryMegabytes = SDL_GetSystemRAM(),
        .processorCount = SDL_GetCPUCount(),
        .processorMegahertz = std::atoi(ReadEntry("/proc/cpuinfo", "cpu MHz").c_str()),
        .processorType = ReadEntry("/proc/cpuinfo", "model name"),
    };
}

std::string SystemLanguage() {
    // The list is a single allocation in order of preference: its first entry is read, and one
    // free releases it all.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : "";
}

}  // namespace engine
