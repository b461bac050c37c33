#pragma once

#include "engine/platform/gl/Framebuffer.h"
#include "engine/platform/gl/Program.h"
#include "engine/platform/gl/Texture.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Draws how far the sun's light gets into a depth texture.
class ShadowPass {
public:
    ShadowPass();

    void Draw(const DrawList& list, const glm::mat4& projection) const;
    const gl::Texture& Map() const { return map; }

private:
    gl::Program program;
    gl::Texture map;
    gl::Framebuffer target;
};

}  // namespace engine
