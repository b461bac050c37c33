/*
 * Turns a shape into triangles. Centred builds it around the origin, as a box, a prism, a plane or
 * a profile turned around the y axis. Tessellate then tapers, rotates and moves each vertex, in
 * that order, because the taper runs along the shape's own y axis. Outline detail, meant for
 * shadows, uses fewer corners and leaves out shapes that are flat or small.
 */
#include "engine/render/Tessellation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float SMALLEST_SIZE = 1e-4f;
constexpr float SMALLEST_SHADOW_CASTER = 0.19f;

/// A point of the outline that is turned around the y axis. x is the radius, 0.5 at the shape's full width.
struct ProfilePoint {
    Vec2 position;
    // Need not have unit length: Lathe normalizes it after allowing for the width.
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

int SidesOf(const ModelShape& shape, Detail detail) {
    const float width = std::max(shape.size.x, shape.size.z);
    // Grows with the root of the width and is always even: 0.25 m gives 2 * 4 = 8 sides, 1 m gives
    // 14, and 4 m would give 24 but stops at 20.
    const int bySize = std::min(2 * static_cast<int>(std::lround(1.6f + 5.2f * std::sqrt(width))), 20);
    const int sides = shape.sides > 0 ? std::max(shape.sides, 3) : std::max(bySize, 6);
    // Soft shadows a few texels across show no corners even at half the count.
    return detail == Detail::Full ? sides : std::min(sides, std::max(sides / 2, 5));
}

/// Adds part of an ellipse; the angles are in half turns, from -0.5 at the bottom to 0.5 at the top.
void AddArc(Profile& profile, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = PI * std::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // Dividing by the radii gives the normal of an ellipse; the bare direction would be right
        // only for a circle.
        profile.push_back({centre + direction * radii, direction / radii});
    }
}

void AddStraight(Profile& profile, Vec2 from, Vec2 to) {
    // Points to the right of the way from one end to the other, so an outline has to run up its
    // outer side: (0.5, -1) to (0.5, 1) gives (2, 0), outwards.
    const Vec2 normal{to.y - from.y, from.x - to.x};
    // Each piece brings both its ends, so where two pieces meet the point is there twice, with two
    // normals, and the edge stays sharp.
    profile.insert(profile.end(), {{from, normal}, {to, normal}});
}

/// Heights are in metres, radii relative to the width.
Profile ProfileOf(const ModelShape& shape, int sides) {
    const float top = shape.size.y / 2;
    const float width = std::min(shape.size.x, shape.size.z);
    const int quarterSteps = sides < 6 ? 1 : std::max(sides / 4, 2);
    Profile profile;
    if (shape.shape == ShapeKind::Sphere) {
        AddArc(profile, {0, 0}, {0.5f, top}, -0.5f, 0.5f, std::max(sides / 2, 3));
    } else if (shape.shape == ShapeKind::Dome) {
        AddStraight(profile, {0, -top}, {0.5f, -top});
        // The centre lies on the base, so the upward radius is the full height.
        AddArc(profile, {0, -top}, {0.5f, 2 * top}, 0, 0.5f, quarterSteps);
    } else if (shape.shape == ShapeKind::Capsule) {
        // When the shape is lower than it is wide, the caps flatten to half the height and meet in
        // the middle. Otherwise the gap between the two arcs becomes the straight wall.
        const float cap = std::min(width / 2, top);
        AddArc(profile, {0, cap - top}, {0.5f, cap}, -0.5f, 0, quarterSteps);
        AddArc(profile, {0, top - cap}, {0.5f, cap}, 0, 0.5f, quarterSteps);
    } else if (shape.shape == ShapeKind::Torus) {
        // Half the height, relative to the width: 1 m wide and 0.2 m high gives 0.1. At 0.25 the
        // inner edge, 0.5 - 2 * tube, reaches the axis and the hole is closed.
        const float tube = std::min(top / width, 0.25f);
        AddArc(profile, {0.5f - tube, 0}, {tube, top}, -1, 1, std::clamp(sides / 2, 4, 6));
    } else if (shape.shape == ShapeKind::Disc) {
        // Runs inwards, which makes the normal point up.
        AddStraight(profile, {0.5f, 0}, {shape.hole / 2, 0});
    } else {
        const float topRadius = shape.shape == ShapeKind::Cone ? 0 : 0.5f;
        AddStraight(profile, {0, -top}, {0.5f, -top});
        AddStraight(profile, {0.5f, -top}, {topRadius, top});
        if (topRadius > 0) AddStraight(profile, {topRadius, top}, {0, top});
    }
    return profile;
}

MeshData Lathe(const ModelShape& shape, int sideCount) {
    // Only the radii are relative to the width; the profile's heights are in metres already.
    const Vec3 scale{shape.size.x, 1, shape.size.z};
    const auto sides = static_cast<std::uint32_t>(sideCount);
    MeshData mesh;
    for (const auto& [position, normal] : ProfileOf(shape, sideCount)) {
        const std::uint32_t ring = mesh.NextIndex();
        for (std::uint32_t i = 0; i < sides; ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(sides);
            const Vec3 around{std::sin(angle), 1, std::cos(angle)};
            // Positions are multiplied by the scale and normals divided by it, which keeps them
            // perpendicular where x and z differ.
            mesh.vertices.push_back({Vec3{position.x, position.y, position.x} * around * scale,
                                     glm::normalize(Vec3{normal.x, normal.y, normal.x} * around / scale)});
        }
        // The first ring has nothing to join. Each later one is joined to the ring before it,
        // whose vertices start one count of sides earlier. Rings that coincide, or shrink to a
        // point on the axis, give triangles without area, which AddTriangle leaves out.
        for (std::uint32_t i = 0; ring > 0 && i < sides; ++i) {
            const std::uint32_t next = (i + 1) % sides;
            mesh.AddQuad(ring - sides + i, ring - sides + next, ring + next, ring + i);
        }
    }
    return mesh;
}

/// Each of the eight corners has a vertex on each of its three faces; bevels join them. Without a bevel
/// those triangles have no area and drop out.
MeshData BevelledBox(Vec3 half, float bevel) {
    // A wider bevel would carry the corners past the middle of the box.
    bevel = std::min({bevel, half.x, half.y, half.z});
    MeshData mesh;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner choose the side on x, y and z: corner 5 is at +x, -y, +z.
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal{0};
            normal[axis] = sign[axis];
            mesh.vertices.push_back({sign * (half - bevel) + normal * bevel, normal});
        }
    }
    const auto at = [](std::uint32_t corner, std::uint32_t axis) { return corner * 3 + axis; };
    for (std::uint32_t corner = 0; corner < 8; ++corner) {
        mesh.AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
        for (std::uint32_t axis = 0; axis < 3; ++axis) {
            const std::uint32_t u = (axis + 1) % 3, v = (axis + 2) % 3;
            // Setting a bit that is already set gives the corner itself. The tests below use this
            // to add each edge once, from its lower end, and each face once, from its lowest
            // corner.
            const std::uint32_t along = corner | 1U << axis, alongU = corner | 1U << u,
                                alongV = corner | 1U << v;
            if (along != corner) mesh.AddQuad(at(corner, u), at(along, u), at(along, v), at(corner, v));
            if (alongU != corner && alongV != corner) {
                mesh.AddQuad(at(corner, axis), at(alongU, axis), at(alongU | alongV, axis), at(alongV, axis));
            }
        }
    }
    return mesh;
}

void AddFace(MeshData& mesh, Vec3 normal, std::initializer_list<Vec3> corners) {
    const std::uint32_t first = mesh.NextIndex();
    for (const Vec3& corner : corners) mesh.vertices.push_back({corner, glm::normalize(normal)});
    // A fan around the first corner, so the corners must go around a convex face. Either direction
    // will do, as AddTriangle settles the winding.
    for (std::uint32_t i = first + 2; i < mesh.NextIndex(); ++i) mesh.AddTriangle(first, i - 1, i);
}

MeshData Prism(Vec3 half) {
    const float x = half.x, y = half.y, z = half.z;
    MeshData mesh;
    AddFace(mesh, {0, -1, 0}, {{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}});
    for (const float s : {-1.0f, 1.0f}) {
        AddFace(mesh, {0, 0, s}, {{-x, -y, s * z}, {x, -y, s * z}, {0, y, s * z}});
        // The side rises 2y while it goes in by x, so (2y, x) is perpendicular to it; s mirrors it
        // to the other side.
        AddFace(mesh, {s * 2 * y, x, 0}, {{s * x, -y, -z}, {s * x, -y, z}, {0, y, z}, {0, y, -z}});
    }
    return mesh;
}

MeshData Plane(Vec3 half) {
    MeshData mesh;
    AddFace(mesh, {0, 1, 0},
            {{-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}});
    return mesh;
}

MeshData Centred(const ModelShape& shape, Detail detail) {
    const Vec3 half = shape.size / 2.0f;
    switch (shape.shape) {
        case ShapeKind::Box:
            return BevelledBox(half, 0);
        case ShapeKind::RoundedBox:
            if (detail == Detail::Full) return BevelledBox(half, shape.rounding);
            // The outline has no bevel, so the box is drawn in by half the rounding to make up for
            // it, but never below half its size.
            return BevelledBox(glm::max(half - shape.rounding / 2, half / 2.0f), 0);
        case ShapeKind::Prism:
            return Prism(half);
        case ShapeKind::Plane:
            return Plane(half);
        default:
            return Lathe(shape, SidesOf(shape, detail));
    }
}

void Taper(MeshVertex& vertex, const ModelShape& shape) {
    const float slope = (shape.taper - 1) / shape.size.y;
    // 1 at the bottom and taper at the top: with a taper of 0.5 and a height of 2 the middle gets
    // 0.75. The floor keeps a taper of 0 from flattening the top to a point.
    const float widening = std::max(1 + slope * (vertex.position.y + shape.size.y / 2), SMALLEST_SIZE);
    const Vec3 normal = vertex.normal;
    const float outwards = normal.x * vertex.position.x + normal.z * vertex.position.z;
    // A wall that narrows upwards has to face up a little. In the same example a wall at x = 0.5
    // turns from (1, 0, 0) towards (1, 0.125, 0). This needs the position from before the
    // widening.
    vertex.normal = glm::normalize(Vec3{normal.x, normal.y * widening - slope * outwards, normal.z});
    vertex.position *= Vec3{widening, 1, widening};
}

bool CastsShadow(const ModelShape& shape) {
    // The longest side decides, so a thin but long pole still casts a shadow.
    return shape.shape != ShapeKind::Plane && shape.shape != ShapeKind::Disc &&
           std::max({shape.size.x, shape.size.y, shape.size.z}) >= SMALLEST_SHADOW_CASTER;
}

}  // namespace

MeshData Tessellate(const ModelShape& shape, Detail detail) {
    if (detail == Detail::Outline && !CastsShadow(shape)) return {};
    ModelShape solid = shape;
    // A size may be 0, but Taper and Lathe divide by it.
    solid.size = glm::max(shape.size, SMALLEST_SIZE);

    MeshData mesh = Centred(solid, detail);
    const Quat rotation = FromEuler(shape.rotation);
    for (MeshVertex& vertex : mesh.vertices) {
        Taper(vertex, solid);
        vertex.position = shape.position + rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
        vertex.color = {shape.color.r, shape.color.g, shape.color.b};
    }
    // Comes last, since the taper tilts the planes whose normals the facets take.
    return shape.faceted && detail == Detail::Full ? mesh.Faceted() : mesh;
}

}  // namespace engine
