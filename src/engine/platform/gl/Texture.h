#pragma once

#include <glm/vec2.hpp>

#include "engine/platform/gl/Handle.h"

namespace engine::gl {

/// A two-dimensional texture, filtered linearly and clamped at its edges.
class Texture {
public:
    /// From 8-bit RGBA pixels whose rows lie `pitch` bytes apart (0: tightly packed). The first row is at
    /// texture coordinate v = 0. Without pixels the content is undefined until it is drawn to.
    Texture(glm::ivec2 size, const void* pixels, int pitch = 0);

    /// A depth texture to draw to, and to read through a `sampler2DShadow`.
    static Texture ForDepth(glm::ivec2 size);

    void Bind(int unit = 0) const;

    glm::ivec2 Size() const { return size; }
    unsigned Id() const { return handle.Id(); }

private:
    explicit Texture(glm::ivec2 size);

    Handle handle;
    glm::ivec2 size;
};

}  // namespace engine::gl
