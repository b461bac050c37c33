/*
 * Draws a line as one stretched rod per pair of neighbouring points, placed in world space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// A rod of length 1 along z.
const ModelPart& Rod() {
    // One rod serves all lines: `DrawList` keeps batches by address, so their segments share a
    // single draw call.
    static const ModelPart rod = [] {
        ModelPart part;
        ModelShape& shape = part.shapes.emplace_back();
        shape.shape = ShapeKind::Cylinder;
        shape.rotation = {90, 0, 0};
        shape.sides = 8;
        return part;
    }();
    return rod;
}

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions);
    type.Field("material", &LineRenderer::material);
    type.Field("width", &LineRenderer::width).Min(0);
    type.Field("dash", &LineRenderer::dash).Min(0).Max(1).Hint("The part of each segment that is drawn.");
}

void LineRenderer::AddTo(DrawList& list) const {
    const Pose pose = Owner().DrawnPose();
    const Surface surface = Surface::Of(material, true);
    // Fewer than two points draw nothing.
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const Vec3 from = pose.TransformPoint(positions[i - 1]);
        const Vec3 to = pose.TransformPoint(positions[i]);
        // A segment of length 4 with a dash of 0.25 gets a rod of length 1 about its middle, with
        // gaps of 1.5 at both ends. The object's scale moves the points but does not widen the
        // line.
        const Vec3 size{width, width, glm::distance(from, to) * dash};
        list.Add(Rod(), {(from + to) / 2.0f, LookRotation(to - from), size}, surface);
    }
}

}  // namespace engine
