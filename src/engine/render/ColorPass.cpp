/*
 * Draws a picture in a fixed order: opaque surfaces, then the sky, then see-through surfaces
 * blended over both. One program shades both kinds of surface and keeps its light and fog uniforms
 * while the sky's program is in use. A missing light or sky is replaced by values that cancel its
 * part in the shader.
 */
#include "engine/render/ColorPass.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Light and fog are worked out per vertex: a software renderer can afford one shadow lookup per pixel, and
// little else.
constexpr const char* SURFACE_VERTEX_SHADER = R"(
uniform mat4 viewProjection, shadowProjection;
uniform vec3 eye, toSun, sunColor, ambientAbove, ambientBelow, fogColor;
uniform vec2 fogRange;
out vec4 shaded;
out vec3 sunlight, shadowPoint;

void main() {
    vec4 world = WorldPosition();
    gl_Position = viewProjection * world;
    shadowPoint = (shadowProjection * world).xyz * 0.5 + 0.5;

    vec3 normal = normalize(Rotate(vertexNormal * scale.yzx * scale.zxy));
    vec3 albedo = vertexColor * color.rgb;
    vec3 ambient = mix(ambientBelow, ambientAbove, normal.y * 0.5 + 0.5);
    float facing = max(dot(normal, toSun), 0.0);
    float sheen = 0.35 * pow(max(dot(normal, normalize(toSun + normalize(eye - world.xyz))), 0.0), 24.0);
    float clarity = 1.0 - clamp((gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);

    shaded = vec4(mix(fogColor, albedo * mix(vec3(1.0), ambient, lit), clarity), color.a);
    sunlight = sunColor * (albedo * facing + sheen * (1.0 - normal.y * normal.y)) * lit * clarity;
}
)";

// The shadow lookup dims only the sun's share, so ambient light and fog stay the same in shadow.
// `shadowMap` is never set and so reads unit 0, where `Draw` binds the texture.
constexpr const char* SURFACE_FRAGMENT_SHADER = R"(
uniform sampler2DShadow shadowMap;
in vec4 shaded;
in vec3 sunlight, shadowPoint;
out vec4 pixel;

void main() {
    pixel = vec4(shaded.rgb + sunlight * texture(shadowMap, shadowPoint), shaded.a);
}
)";

// One triangle that covers the screen, behind everything else.
constexpr const char* SKY_VERTEX_SHADER = R"(
uniform vec3 forward, up;
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0;
    gl_Position = vec4(corner, 0.9999, 1.0);
    ray = forward + up * corner.y;
}
)";

// The y of a unit ray is the sine of its elevation, so `heights` holds sines too. The ray has no
// sideways part, which gives each screen row one colour.
constexpr const char* SKY_FRAGMENT_SHADER = R"(
uniform vec3 lowColor, highColor;
uniform vec2 heights;
in vec3 ray;
out vec4 pixel;

void main() {
    pixel = vec4(mix(lowColor, highColor, smoothstep(heights.x, heights.y, normalize(ray).y)), 1.0);
}
)";

// Anything nearer than 1e6 gets full clarity. The two ends must differ, as the shader divides by
// their distance.
const Vec2 NO_FOG{1e6f, 2e6f};

}  // namespace

ColorPass::ColorPass()
    : surfaces(std::string(InstancedMesh::SHADER_INPUTS) + SURFACE_VERTEX_SHADER, SURFACE_FRAGMENT_SHADER),
      backdrop(SKY_VERTEX_SHADER, SKY_FRAGMENT_SHADER) {}

void ColorPass::Draw(const DrawList& list, const Camera& camera, const gl::Texture& shadowMap) const {
    const Sky* sky = Sky::Main().Get();
    // The sky fills what the surfaces leave open, so the colours need clearing only without one.
    glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    shadowMap.Bind();
    surfaces.Use();
    surfaces.Set("viewProjection", camera.ViewProjection());
    surfaces.Set("eye", camera.Owner().Position());
    UseLight(Light::Main().Get());
    UseFog(sky);
    list.DrawOpaque();

    // Sky and see-through surfaces leave the depth as the opaque ones made it. It is switched on
    // again at the end, since `glClear` obeys this mask too.
    glDepthMask(GL_FALSE);
    if (sky) DrawSky(*sky, camera);
    glEnable(GL_BLEND);
    // Blends the colours but keeps the alpha of the target.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    surfaces.Use();
    list.DrawSeeThrough();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void ColorPass::UseLight(const Light* light) const {
    // No sun and an ambient of 1 leave the plain colour. The uniforms skipped below then have no
    // effect.
    surfaces.Set("sunColor", light ? Vec3(light->color) : Vec3{0});
    surfaces.Set("ambientAbove", light ? Vec3(light->ambientAbove) : Vec3{1});
    surfaces.Set("ambientBelow", light ? Vec3(light->ambientBelow) : Vec3{1});
    if (!light) return;
    surfaces.Set("toSun", -light->Owner().Forward());
    surfaces.Set("shadowProjection", light->ShadowProjection());
}

void ColorPass::UseFog(const Sky* sky) const {
    surfaces.Set("fogRange", sky ? sky->fogRange : NO_FOG);
    if (sky) surfaces.Set("fogColor", Vec3(sky->lowColor));
}

void ColorPass::DrawSky(const Sky& sky, const Camera& camera) const {
    backdrop.Use();
    backdrop.Set("forward", camera.Owner().Forward());
    // Scaled so that corner heights of -1 and 1 meet the lower and upper edge of the view.
    backdrop.Set("up", camera.Owner().Up() * camera.HalfExtent().y);
    backdrop.Set("lowColor", Vec3(sky.lowColor));
    backdrop.Set("highColor", Vec3(sky.highColor));
    backdrop.Set("heights", glm::sin(glm::radians(sky.gradientAngles)));
    noInputs.Bind();
    // Vertices 0, 1 and 2 become (-1, -1), (-1, 3) and (3, -1), which encloses the whole screen.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
