/*
 * Draws a picture from one list: the drawables and particles are collected first, then the shadow
 * pass fills its map from the list, and the colour pass draws the list again with that map. List
 * and passes are kept from one picture to the next.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/Application.h"
#include "engine/render/ColorPass.h"
#include "engine/render/Drawable.h"
#include "engine/render/Particles.h"
#include "engine/render/ShadowPass.h"

namespace engine {

struct Renderer::Resources {
    DrawList list;
    ShadowPass shadows;
    ColorPass colors;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::OnDraw() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    // Read before the passes are made or drawn, since the shadow pass binds a framebuffer of its
    // own and the colours must go back to this one.
    const unsigned target = gl::Framebuffer::BoundId();
    if (!resources) resources = std::make_unique<Resources>();
    auto& [list, shadows, colors] = *resources;
    const glm::ivec2 size = Application::Get().screenSize;

    const Ref<Light> light = Light::Main();
    const glm::mat4 shadowProjection = light ? light->ShadowProjection() : glm::mat4(1);
    list.Begin(Frustum(camera->ViewProjection()), Frustum(shadowProjection));
    for (const Ref<Drawable>& drawable : Drawable::AllEnabled()) drawable->AddTo(list);
    Particles::Get().AddTo(list);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Meshes wind clockwise seen from outside, while OpenGL takes counter-clockwise as the front
    // unless told otherwise.
    glFrontFace(GL_CW);
    shadows.Draw(list, shadowProjection);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    colors.Draw(list, *camera, shadows.Map());
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
