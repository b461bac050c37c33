#pragma once

#include "engine/scene/Component.h"

/// A closed walk through a list of points. When the data lists none, the points are the active objects below
/// this one, in hierarchy order.
class AiRoute final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AiRoute>& type);

    /// Also answers before the component is created.
    bool HasPoints() const { return !route.empty() || !ObjectsBelow().empty(); }

    /// The first point follows the last, and any object that is not on the route. Throws for an empty route.
    engine::Ref<engine::GameObject> GetNextPoint(engine::Ref<engine::GameObject> currentPoint) const;
    /// The earliest of equally near points; for an empty route, the route's own object.
    engine::Ref<engine::GameObject> GetNearestPoint(engine::Vec3 position) const;

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::GameObject>> ObjectsBelow() const;

    std::vector<engine::Ref<engine::GameObject>> route;
};
