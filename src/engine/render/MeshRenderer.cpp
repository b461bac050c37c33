/*
 * Hands each part of the model to the draw list, at the pose its object is drawn at and with the
 * surface of the material in the part's slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::model);
    type.Field("materials", &MeshRenderer::materials);
    type.Field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::AddTo(DrawList& list) const {
    const Pose pose = Owner().DrawnPose();
    for (const ModelPart& part : Parts()) AddPart(list, part, pose);
}

std::span<const ModelPart> MeshRenderer::Parts() const {
    if (!model) return {};
    return model->Parts();
}

void MeshRenderer::AddPart(DrawList& list, const ModelPart& part, const Pose& pose) const {
    // NO_SLOT is -1 and fails the first test, a slot past the end of a short list fails the
    // second; both get the plain surface.
    const bool hasSlot = part.slot >= 0 && part.slot < std::ssize(materials);
    list.Add(part, pose, Surface::Of(hasSlot ? materials[part.slot] : nullptr, castShadows));
}

}  // namespace engine
