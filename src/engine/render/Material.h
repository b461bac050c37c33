#pragma once

#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

/// The look of a surface, shared by every renderer that names it. An alpha below 1 makes it see-through.
class Material final : public Asset {
public:
    static constexpr std::string_view COLOR_PROPERTY = "_Color";

    static void Describe(TypeBuilder<Material>& type);

    Color MainColor() const { return color; }
    /// Throws for any property but "_Color".
    void SetColor(std::string_view property, Color value);

    /// An unlit surface shows its plain colour, whatever the light and the shadows.
    bool IsLit() const { return lit; }

private:
    Color color{1};
    bool lit = true;
};

}  // namespace engine
