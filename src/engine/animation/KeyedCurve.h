#pragma once

#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Math.h"

namespace engine {

/// Three values over time; in data, a list of `[seconds, x, y, z]`. The curve passes smoothly through its
/// keys and never overshoots them, so two equal keys hold a pose.
class KeyedCurve {
public:
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Holds the first key before it and the last after it. The curve must not be empty.
    Vec3 At(float time) const;

    /// Lets the motion run through from the last key into the first, instead of easing at both.
    void JoinEnds();

    void Read(const DataNode& node);

private:
    struct Key {
        float time;
        Vec3 value;
        Vec3 slope{0};
    };

    /// The mean slope from a key to the next.
    Vec3 SlopeAfter(std::size_t index) const;

    std::vector<Key> keys;
};

}  // namespace engine
