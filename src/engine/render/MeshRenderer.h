#pragma once

#include <span>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

namespace engine {

/// Shows a model at its object. A shape whose slot holds no material keeps its own colour.
class MeshRenderer : public Drawable {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const std::vector<Ref<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }

    void AddTo(DrawList& list) const override;

protected:
    /// None without a model.
    std::span<const ModelPart> Parts() const;
    void AddPart(DrawList& list, const ModelPart& part, const Pose& pose) const;

private:
    Ref<Model> model;
    std::vector<Ref<Material>> materials;
    bool castShadows = true;
};

}  // namespace engine
