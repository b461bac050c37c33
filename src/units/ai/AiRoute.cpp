/*
 * Keeps the points of a route in order and tells which one follows a given point, going round in a
 * circle, and which one lies nearest.
 */
#include "units/ai/AiRoute.h"

using namespace engine;

void AiRoute::Describe(TypeBuilder<AiRoute>& type) {
    type.ExecutionOrder(-1000);
    type.Field("route", &AiRoute::route);
}

void AiRoute::OnCreate() {
    // A list set by hand is kept; otherwise the active objects below this one become the points.
    if (route.empty()) route = ObjectsBelow();
}

std::vector<Ref<GameObject>> AiRoute::ObjectsBelow() const {
    std::vector<Ref<GameObject>> objects;
    Owner().Visit(Search::ActiveOnly, [&](GameObject& object) {
        if (&object != &Owner()) objects.push_back(object);
    });
    return objects;
}

Ref<GameObject> AiRoute::GetNextPoint(Ref<GameObject> currentPoint) const {
    if (route.empty()) throw std::runtime_error("the route has no points");
    // Of three points, the last gives 3 and an unknown one gives 4; both lie past the end and lead
    // to the first point.
    const std::size_t next = std::ranges::find(route, currentPoint) - route.begin() + 1;
    return next < route.size() ? route[next] : route.front();
}

Ref<GameObject> AiRoute::GetNearestPoint(Vec3 position) const {
    if (route.empty()) return Owner();
    // Squared distances order the points as the distances would.
    return *std::ranges::min_element(
        route, {}, [&](const Ref<GameObject>& point) { return SquaredLength(point->Position() - position); });
}
