/*
 * Ties a uniquely named folder in the system's temporary directory to the object's lifetime.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the path is taken only after it succeeds.
    std::string pattern = std::filesystem::temp_directory_path() / "pinfall-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Removal errors are dropped, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    const std::filesystem::path full = path / file;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
    return full;
}
