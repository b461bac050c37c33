/*
 * Checks the meshes made from shape descriptions by their volume, their finiteness and their
 * behaviour under welding. Volume serves as one test for several properties, since a hole or an
 * inward triangle changes the sum. The welding test compares corner by corner through the indices,
 * so it also fixes the order of the triangles.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "engine/render/Tessellation.h"

using namespace engine;

namespace {

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const MeshData& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. Parts outside the solid
    // are counted once with plus and once with minus and cancel, wherever the origin lies.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(TessellationTest, SolidsAreClosedAndFillTheirBox) {
    constexpr float pi = std::numbers::pi_v<float>;
    const struct {
        ShapeKind kind;
        // Volumes are for a base of 2 by 2, so a radius of 1. The capsule is a cylinder of height
        // 1 plus a ball: pi * (1 + 4/3) = pi * 7/3. The tapered cylinder is pi * 3 * (1 + 0.5 +
        // 0.25) / 3 = pi * 1.75. The torus sweeps a hexagon of radius 0.25 and area 0.1624 around
        // a circle of radius 0.75.
        float height, taper, volume;
    } cases[] = {
        {ShapeKind::Box, 3, 1, 12},
        {ShapeKind::RoundedBox, 3, 1, 12},
        {ShapeKind::Prism, 3, 1, 6},
        {ShapeKind::Sphere, 4, 1, pi * 8 / 3},
        {ShapeKind::Dome, 1, 1, pi * 2 / 3},
        {ShapeKind::Capsule, 3, 1, pi * 7 / 3},
        {ShapeKind::Cylinder, 3, 1, pi * 3},
        {ShapeKind::Cylinder, 3, 0.5f, pi * 1.75f},
        {ShapeKind::Cone, 3, 1, pi},
        // The tube is a hexagon.
        {ShapeKind::Torus, 0.5f, 1, 2 * pi * 0.75f * 0.1624f},
    };
    for (const auto& [kind, height, taper, volume] : cases) {
        ModelShape shape;
        shape.shape = kind;
        // Away from the origin, so that a missing face would not go unnoticed merely because its
        // tetrahedra are flat.
        shape.position = {1, 2, 3};
        shape.size = {2, height, 2};
        shape.taper = taper;
        // A circle of 48 sides loses about 0.3 percent of its area, well inside the tolerance of 2
        // percent.
        shape.sides = 48;
        EXPECT_NEAR(VolumeOf(Tessellate(shape)) / volume, 1, 0.02f) << EnumName(kind);
    }
}

TEST(TessellationTest, ShapesWithoutSizeStayFinite) {
    for (const auto& [name, kind] : EnumMembers(ShapeKind{})) {
        ModelShape shape;
        shape.shape = kind;
        // A flat, pointed shape leaves edges of length zero, and normalising a zero vector would
        // yield NaN.
        shape.size = {1, 0, 0};
        shape.taper = 0;
        for (const MeshVertex& vertex : Tessellate(shape).vertices) {
            // One check serves both vectors, since a NaN or an infinity in either makes the length
            // of the sum non-finite.
            ASSERT_TRUE(std::isfinite(glm::length(vertex.position + vertex.normal))) << name;
        }
    }
}

}  // namespace

TEST(TessellationTest, WeldingMergesTheRepeatedCornersOnTheAxisAndKeepsEveryTriangle) {
    for (const ShapeKind kind : {ShapeKind::Sphere, ShapeKind::Cylinder, ShapeKind::Box}) {
        ModelShape shape;
        shape.shape = kind;
        // Each ring of ten repeated corners shrinks to one vertex and saves nine, and two rings
        // save 18.
        shape.sides = 10;
        const MeshData mesh = Tessellate(shape);
        const MeshData welded = mesh.Welded();

        ASSERT_EQ(welded.indices.size(), mesh.indices.size()) << EnumName(kind);
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            // Vertices may be renumbered, but following index i must lead to the same corner in
            // both meshes.
            const MeshVertex& before = mesh.vertices[mesh.indices[i]];
            const MeshVertex& after = welded.vertices[welded.indices[i]];
            ASSERT_LT(glm::distance(after.position, before.position), 1e-5f) << EnumName(kind);
            ASSERT_LT(glm::distance(after.normal, before.normal), 1e-5f) << EnumName(kind);
            ASSERT_EQ(after.color, before.color) << EnumName(kind);
        }
        // Two poles, or two cap centres, of ten corners each; the corners of a box differ in their normals.
        EXPECT_EQ(welded.vertices.size(), mesh.vertices.size() - (kind == ShapeKind::Box ? 0 : 18))
            << EnumName(kind);
    }
}
