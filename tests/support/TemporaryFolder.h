#pragma once

#include <filesystem>
#include <string_view>

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file below the folder, making the folders on the way.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path path;
};
