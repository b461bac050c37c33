/*
 * Both fields must be set before creation, when the whole list goes to the renderer in one call.
 */
#pragma once

#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"

/// Gives a skinned mesh its materials when created.
class SkinMaterial final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SkinMaterial>& type);

private:
    void OnCreate() override { skin->SetMaterials(materials); }

    engine::Ref<engine::SkinnedMeshRenderer> skin;
    // Four empty slots until data fills them.
    std::vector<engine::Ref<engine::Material>> materials = std::vector<engine::Ref<engine::Material>>(4);
};
