#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Colours the preview line's material, and so everything else that shares it.
class TrajectoryColor final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TrajectoryColor>& type) {
        type.Field("color", &TrajectoryColor::color);
        type.Field("trajectoryMaterial", &TrajectoryColor::trajectoryMaterial);
    }

private:
    void OnStart() override { trajectoryMaterial->SetColor("_Color", color); }

    engine::Color color{1};
    engine::Ref<engine::Material> trajectoryMaterial;
};
