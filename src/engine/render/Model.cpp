/*
 * Sorts a loaded model's shapes into parts, one for each pair of bone and slot that occurs.
 */
#include "engine/render/Model.h"

#include <algorithm>

namespace engine {

void Model::Describe(TypeBuilder<Model>& type) {
    type.Field("shapes", &Model::shapes);
}

void Model::Load(const DataNode& document) {
    Asset::Load(document);
    for (const ModelShape& shape : shapes) {
        auto part = std::ranges::find_if(parts, [&](const ModelPart& candidate) {
            return candidate.bone == shape.bone && candidate.slot == shape.slot;
        });
        // Inserting at the end keeps the parts in order of first appearance; the returned iterator
        // stays valid when the vector has to grow.
        if (part == parts.end()) part = parts.insert(part, {shape.bone, shape.slot, {}});
        part->shapes.push_back(shape);
    }
}

}  // namespace engine
