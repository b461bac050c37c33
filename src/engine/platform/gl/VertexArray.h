#pragma once

#include <initializer_list>

#include "engine/platform/gl/Buffer.h"
#include "engine/platform/gl/Handle.h"

namespace engine::gl {

/// Tells a program's inputs where their values lie in buffers.
class VertexArray {
public:
    enum class Rate { PerVertex, PerInstance };

    VertexArray();

    void Bind() const;

    /// Binds the array and feeds its next free input locations, counted from 0, from a buffer of tightly
    /// packed floats: `{2, 2, 4}` describes records of a vec2, a vec2 and a vec4.
    void Attach(const Buffer& buffer, std::initializer_list<int> floatCounts, Rate rate = Rate::PerVertex);

private:
    Handle handle;
    unsigned nextLocation = 0;
};

}  // namespace engine::gl
