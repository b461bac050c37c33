/*
 * Finds a bone for each part of the model once, on creation, and from then on draws each part at
 * the pose of its own bone.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::OnCreate() {
    for (const ModelPart& part : Parts()) bones.push_back(FindBone(part.bone));
}

void SkinnedMeshRenderer::AddTo(DrawList& list) const {
    const std::span<const ModelPart> parts = Parts();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Both lists share one order, so a missing bone keeps its empty place and only its part
        // goes undrawn.
        if (bones[i]) AddPart(list, parts[i], bones[i]->DrawnPose());
    }
}

void SkinnedMeshRenderer::Check(std::vector<std::string>& findings) const {
    for (const ModelPart& part : Parts()) {
        if (!FindBone(part.bone)) findings.push_back("the model's bone \"" + part.bone + "\" is missing");
    }
}

Ref<GameObject> SkinnedMeshRenderer::FindBone(const std::string& name) const {
    if (name.empty()) return Owner();
    // Climbs a parent at a time and stops at the first match, so the closest one wins.
    for (Ref<GameObject> top = Owner(); top; top = top->Parent()) {
        if (const Ref<GameObject> bone = top->FindDescendant(name)) return bone;
    }
    return {};
}

}  // namespace engine
