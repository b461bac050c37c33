#include "engine/render/ShadowPass.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr glm::ivec2 MAP_SIZE{1280, 1536};

constexpr const char* VERTEX_SHADER = R"(
uniform mat4 projection;

void main() {
    gl_Position = projection * WorldPosition();
}
)";

}  // namespace

ShadowPass::ShadowPass()
    : program(std::string(InstancedMesh::SHADER_INPUTS) + VERTEX_SHADER, "void main() {}"),
      map(gl::Texture::ForDepth(MAP_SIZE)),
      target(gl::Framebuffer::ForDepth(map)) {}

void ShadowPass::Draw(const DrawList& list, const glm::mat4& projection) const {
    target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // The map's border stays clear, so everything outside it is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, MAP_SIZE.x - 2, MAP_SIZE.y - 2);
    // With the far sides in the map, no lit surface can shadow itself.
    glCullFace(GL_FRONT);

    program.Use();
    program.Set("projection", projection);
    list.DrawShadowCasters();

    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
