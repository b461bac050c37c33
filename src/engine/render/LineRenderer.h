#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

/// A round line through points in its object's local space.
class LineRenderer final : public Drawable {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points lie at the origin. A negative count leaves none.
    void SetPositionCount(int count) { positions.resize(std::max(count, 0), Vec3{0}); }
    /// Both throw for an index that is out of range.
    Vec3 Position(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec3 position) { positions.at(index) = position; }

    void AddTo(DrawList& list) const override;

private:
    std::vector<Vec3> positions;
    Ref<Material> material;
    float width = 0.15f;
    float dash = 1;
};

}  // namespace engine
