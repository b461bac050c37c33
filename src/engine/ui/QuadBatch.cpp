/*
 * Gathers quads as triangles and draws them with one shader program that serves both pictures and
 * rounded boxes. Begin sets the GL state, Add collects vertices while clip and texture stay
 * compatible, and Flush scissors, uploads and draws them. End has to follow the last Add, as it
 * draws what is still waiting.
 */
#include "engine/ui/QuadBatch.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr char VERTEX_SHADER[] = R"(
layout(location = 0) in vec2 inScreen;
layout(location = 1) in vec2 inPoint;
layout(location = 2) in vec4 inBox;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inOutlineColor;
uniform vec2 screenSize;
out vec2 point;
out vec4 color;
flat out vec4 box;
flat out vec4 outlineColor;

void main() {
    point = inPoint;
    color = inColor;
    box = inBox;
    outlineColor = inOutlineColor;
    gl_Position = vec4(inScreen / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A half width of zero marks a picture. For a box, `depth` is the distance inward from the rounded
// edge, negative outside; divided by a screen pixel's length in local units, it gives half
// coverage right on the edge. With an outline 2 wide, the fill starts at depth 2 and the ring
// before it takes the outline colour.
constexpr char FRAGMENT_SHADER[] = R"(
uniform sampler2D picture;
in vec2 point;
in vec4 color;
flat in vec4 box;
flat in vec4 outlineColor;
out vec4 result;

void main() {
    if (box.x == 0.0) {
        result = color * textureLod(picture, point, 0.0);
        return;
    }
    vec2 beyond = abs(point) - box.xy + box.z;
    float depth = box.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float pixel = length(dFdx(point));
    float covered = clamp(depth / pixel + 0.5, 0.0, 1.0);
    float filled = clamp((depth - box.w) / pixel + 0.5, 0.0, 1.0);
    result = color * filled + outlineColor * (covered - filled);
})";

}  // namespace

QuadBatch::QuadBatch() : program(VERTEX_SHADER, FRAGMENT_SHADER) {
    layout.Attach(buffer, {2, 2, 4, 4, 4});
}

void QuadBatch::Begin(glm::vec2 screenSize) {
    glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source colour already contains its alpha, so it must not be multiplied by it again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    program.Set("screenSize", screenSize);
    layout.Bind();
}

void QuadBatch::Add(const Quad& quad, const gl::Texture* quadTexture, const Rect& quadClip) {
    // Flushing comes before the new clip is stored, because the waiting quads are drawn with the
    // old one. A box, having no texture, can join any picture's batch.
    if (quadClip != clip || (quadTexture && texture && quadTexture != texture)) Flush();
    clip = quadClip;
    if (quadTexture) texture = quadTexture;
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(quad[corner]);
}

void QuadBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    // Rounding corners rather than sizes lets clips that share an edge meet on the same pixel.
    const glm::ivec2 min(glm::round(clip.min));
    const glm::ivec2 max(glm::round(clip.max));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    if (texture) texture->Bind();
    buffer.Upload(vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
    texture = nullptr;
}

}  // namespace engine
