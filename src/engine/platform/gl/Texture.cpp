/*
 * Creates textures and gives them their storage. Both public ways go through the private
 * constructor, which leaves the new texture bound on unit 0, so the storage calls that follow
 * reach the right one.
 */
#include "engine/platform/gl/Texture.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

Handle NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return {name, [](unsigned id) { glDeleteTextures(1, &id); }};
}

}  // namespace

Texture::Texture(glm::ivec2 size) : handle(NewTexture()), size(size) {
    Bind();
    // The default minifying filter needs mipmaps, and a texture without them could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(glm::ivec2 size, const void* pixels, int pitch) : Texture(size) {
    // GL counts the row length in pixels: a pitch of 1024 bytes gives 256. Zero means the
    // texture's width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / BYTES_PER_PIXEL);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // This setting belongs to the context and would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

Texture Texture::ForDepth(glm::ivec2 size) {
    Texture texture(size);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return texture;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle.Id());
}

}  // namespace engine::gl
