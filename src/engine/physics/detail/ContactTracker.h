#pragma once

#include <utility>
#include <vector>

#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/detail/NoticeQueue.h"

namespace engine {

class DynamicsWorld;

/// Reports the pairs of solid colliders that touch in a step and did not in the one before.
class ContactTracker {
public:
    ContactTracker(const ColliderSet& colliders, NoticeQueue& notices)
        : colliders(colliders), notices(notices) {}

    /// After every substep, since a glancing blow can be over by the next.
    void Collect(const DynamicsWorld& dynamics);
    void Report();

private:
    /// Serial numbers, the smaller first.
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    const ColliderSet& colliders;
    NoticeQueue& notices;
    std::vector<Pair> touching;
    std::vector<Pair> touchedBefore;
};

}  // namespace engine
