#pragma once

#include <vector>

#include "engine/platform/gl/Texture.h"

namespace engine::gl {

/// Something to draw to other than the window. Making one leaves it bound.
class Framebuffer {
public:
    /// 8-bit RGBA without depth.
    static Framebuffer ForColor(glm::ivec2 size);
    /// 8-bit RGBA and depth. It can only be read through `CopyTo`.
    static Framebuffer ForScene(glm::ivec2 size, bool multisampled);
    static Framebuffer ForDepth(const Texture& depth);

    /// The framebuffer that is being drawn to; 0 is the window's.
    static unsigned BoundId();

    /// Also sets the viewport to all of it.
    void Bind() const;
    /// Copies the colours to a framebuffer of the same size, and leaves that one bound.
    void CopyTo(unsigned targetId) const;

    glm::ivec2 Size() const { return size; }
    unsigned Id() const { return handle.Id(); }

private:
    explicit Framebuffer(glm::ivec2 size);
    void AddStorage(unsigned attachment, unsigned format, int samples);

    Handle handle;
    std::vector<Handle> storage;
    glm::ivec2 size;
};

}  // namespace engine::gl
