/*
 * Builds framebuffers for colour, for a scene with depth, or around a depth texture, and copies
 * their colour to others. GL attaches storage to whatever framebuffer is bound, so the constructor
 * binds the new one and the `For` functions attach to it at once, leaving it bound.
 */
#include "engine/platform/gl/Framebuffer.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

/// Every OpenGL ES 3 driver offers this many.
constexpr int SAMPLES = 4;

Handle NewFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return {name, [](unsigned id) { glDeleteFramebuffers(1, &id); }};
}

}  // namespace

Framebuffer::Framebuffer(glm::ivec2 size) : handle(NewFramebuffer()), size(size) {
    Bind();
}

Framebuffer Framebuffer::ForColor(glm::ivec2 size) {
    Framebuffer framebuffer(size);
    // Without multisampling, so that `glReadPixels` can read it.
    framebuffer.AddStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    return framebuffer;
}

Framebuffer Framebuffer::ForScene(glm::ivec2 size, bool multisampled) {
    const int samples = multisampled ? SAMPLES : 0;
    Framebuffer framebuffer(size);
    framebuffer.AddStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    // Takes the same sample count as the colour, without which the framebuffer would be
    // incomplete.
    framebuffer.AddStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    return framebuffer;
}

Framebuffer Framebuffer::ForDepth(const Texture& depth) {
    Framebuffer framebuffer(depth.Size());
    // The texture is attached but not owned, so it must outlive the framebuffer's use.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    return framebuffer;
}

unsigned Framebuffer::BoundId() {
    GLint id = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &id);
    return static_cast<unsigned>(id);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, handle.Id());
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::CopyTo(unsigned targetId) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, handle.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetId);
    // Merges the samples of a multisampled source. GL then allows no scaling, hence the two equal
    // rectangles.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the target bound for reading as well as drawing. The viewport stays as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, targetId);
}

void Framebuffer::AddStorage(unsigned attachment, unsigned format, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    storage.emplace_back(name, [](unsigned id) { glDeleteRenderbuffers(1, &id); });
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
}

}  // namespace engine::gl
