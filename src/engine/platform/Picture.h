#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The pixels of a drawn frame.
class Picture {
public:
    /// Reads the bound framebuffer.
    explicit Picture(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    /// Counted from the top left.
    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    glm::ivec2 size;
    /// RGBA, the top row first.
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
