#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/gl/Buffer.h"
#include "engine/platform/gl/Program.h"
#include "engine/platform/gl/Texture.h"
#include "engine/platform/gl/VertexArray.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Draws quads in the order given, as many in one call as share a texture and a clip rectangle.
class QuadBatch {
public:
    /// Colours are premultiplied.
    struct Vertex {
        glm::vec2 screen;
        /// A picture's texture coordinate, or the offset from a box's centre.
        glm::vec2 point;
        /// A box's half width, half height, corner radius and outline width; zero for a picture.
        glm::vec4 box;
        glm::vec4 color;
        glm::vec4 outlineColor;
    };
    /// Corners in the order lower left, lower right, upper left, upper right.
    using Quad = std::array<Vertex, 4>;

    QuadBatch();

    void Begin(glm::vec2 screenSize);
    /// A box has no texture. The texture must live until `End`.
    void Add(const Quad& quad, const gl::Texture* quadTexture, const Rect& quadClip);
    void End();

private:
    void Flush();

    gl::Program program;
    gl::Buffer buffer;
    gl::VertexArray layout;
    std::vector<Vertex> vertices;
    const gl::Texture* texture = nullptr;
    Rect clip;
};

}  // namespace engine
