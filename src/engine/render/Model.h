#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/ModelShape.h"

namespace engine {

/// The shapes of a model that share a bone and a material slot. They are drawn as one mesh.
struct ModelPart {
    std::string bone;
    int slot = ModelShape::NO_SLOT;
    std::vector<ModelShape> shapes;
};

/// A list of low-poly shapes. They become triangles only when they are first drawn.
class Model final : public Asset {
public:
    static void Describe(TypeBuilder<Model>& type);

    const std::vector<ModelPart>& Parts() const { return parts; }

private:
    void Load(const DataNode& document) override;

    std::vector<ModelShape> shapes;
    std::vector<ModelPart> parts;
};

}  // namespace engine
