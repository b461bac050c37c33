#pragma once

#include "engine/render/Material.h"

namespace engine {

/// How one drawn mesh looks. The colour multiplies that of its shapes.
struct Surface {
    /// Plain and lit without a material.
    static Surface Of(Ref<Material> material, bool castsShadow) {
        if (!material) return {Color{1}, true, castsShadow};
        return {material->MainColor(), material->IsLit(), castsShadow};
    }

    Color color{1};
    bool lit = true;
    bool castsShadow = true;
};

}  // namespace engine
