#pragma once

#include "engine/platform/gl/Program.h"
#include "engine/platform/gl/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Sky.h"

namespace engine {

/// Draws the lit world and the sky into the bound framebuffer.
class ColorPass {
public:
    ColorPass();

    /// Without a light everything is drawn unlit; without a sky there is no fog either.
    void Draw(const DrawList& list, const Camera& camera, const gl::Texture& shadowMap) const;

private:
    void UseLight(const Light* light) const;
    void UseFog(const Sky* sky) const;
    void DrawSky(const Sky& sky, const Camera& camera) const;

    gl::Program surfaces;
    gl::Program backdrop;
    gl::VertexArray noInputs;
};

}  // namespace engine
