/*
 * Records in a GL vertex array how shader inputs read from buffers. Each `Attach` goes on from the
 * location where the one before stopped, so the order of calls must match the locations in the
 * shader.
 */
#include "engine/platform/gl/VertexArray.h"

#include <cstdint>
#include <numeric>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

Handle NewVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return {name, [](unsigned id) { glDeleteVertexArrays(1, &id); }};
}

}  // namespace

VertexArray::VertexArray() : handle(NewVertexArray()) {}

void VertexArray::Bind() const {
    glBindVertexArray(handle.Id());
}

void VertexArray::Attach(const Buffer& buffer, std::initializer_list<int> floatCounts, Rate rate) {
    Bind();
    buffer.Bind();
    // `{2, 2, 4}` gives a stride of 32 bytes and offsets of 0, 8 and 16.
    const int stride = std::accumulate(floatCounts.begin(), floatCounts.end(), 0) * int{sizeof(float)};
    std::uintptr_t offset = 0;
    for (const int count : floatCounts) {
        const unsigned location = nextLocation++;
        glEnableVertexAttribArray(location);
        // Remembers the buffer bound at this moment, hence the bind above.
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        glVertexAttribDivisor(location, rate == Rate::PerInstance ? 1 : 0);
        offset += static_cast<std::uintptr_t>(count) * sizeof(float);
    }
}

}  // namespace engine::gl
