#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Shows a model whose shapes follow bones. A bone is the nearest object of its name: below this object,
/// else below its parent and so on, so several looks can sit beside one skeleton.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void AddTo(DrawList& list) const override;
    void Check(std::vector<std::string>& findings) const override;

private:
    void OnCreate() override;
    Ref<GameObject> FindBone(const std::string& name) const;

    /// One for each part of the model.
    std::vector<Ref<GameObject>> bones;
};

}  // namespace engine
