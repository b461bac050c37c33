#pragma once

#include <cstddef>
#include <span>

#include "engine/platform/gl/Handle.h"

namespace engine::gl {

/// Vertices, instances or indices in the graphics driver's memory.
class Buffer {
public:
    enum class Kind { Vertices, Indices };

    explicit Buffer(Kind kind = Kind::Vertices);

    /// An index buffer becomes part of the vertex array that is bound at the time.
    void Bind() const;

    /// Binds the buffer and replaces its whole content with that of a vector, array or span.
    template <class Items>
    void Upload(const Items& items) const {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes) const;

    unsigned target;
    Handle handle;
};

}  // namespace engine::gl
