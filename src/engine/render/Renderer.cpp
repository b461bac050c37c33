#include "engine/render/Renderer.h"

#include <optional>

#include <GLES3/gl3.h>

#include "engine/Application.h"
#include "engine/render/ColorPass.h"
#include "engine/render/Drawable.h"
#include "engine/render/Particles.h"
#include "engine/render/ShadowPass.h"

namespace engine {
namespace {

constexpr float SLOW_FRAME_TIME = 1.0f / 27;
constexpr int SLOW_FRAMES_TOLERATED = 45;

}  // namespace

struct Renderer::Resources {
    DrawList list;
    ShadowPass shadows;
    ColorPass colors;
    std::optional<gl::Framebuffer> canvas;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::OnDraw() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    WatchFrameRate();

    const unsigned screen = gl::Framebuffer::BoundId();
    if (!resources) resources = std::make_unique<Resources>();
    auto& [list, shadows, colors, canvas] = *resources;
    const glm::ivec2 size = Application::Get().screenSize;
    if (!canvas || canvas->Size() != size) canvas = gl::Framebuffer::ForScene(size, smoothsEdges);

    const Ref<Light> light = Light::Main();
    const glm::mat4 shadowProjection = light ? light->ShadowProjection() : glm::mat4(1);
    list.Begin(Frustum(camera->ViewProjection()), Frustum(shadowProjection));
    for (const Ref<Drawable>& drawable : Drawable::AllEnabled()) drawable->AddTo(list);
    Particles::Get().AddTo(list);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    shadows.Draw(list, shadowProjection);
    canvas->Bind();
    colors.Draw(list, *camera, shadows.Map());
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    canvas->CopyTo(screen);
}

void Renderer::WatchFrameRate() {
    if (!smoothsEdges) return;
    slowFrames = std::max(slowFrames + (Time::UnscaledDelta() > SLOW_FRAME_TIME ? 1 : -1), 0);
    if (slowFrames <= SLOW_FRAMES_TOLERATED) return;
    smoothsEdges = false;
    resources->canvas.reset();
}

}  // namespace engine
