/*
 * Owns one GL buffer object and fills it through the binding point that its kind selects, which
 * stays bound to it afterwards.
 */
#include "engine/platform/gl/Buffer.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

Handle NewBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](unsigned id) { glDeleteBuffers(1, &id); }};
}

}  // namespace

Buffer::Buffer(Kind kind)
    : target(kind == Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER), handle(NewBuffer()) {}

void Buffer::Bind() const {
    glBindBuffer(target, handle.Id());
}

void Buffer::UploadBytes(std::span<const std::byte> bytes) const {
    Bind();
    // Allocates the storage anew, so the size may differ from one upload to the next.
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace engine::gl
