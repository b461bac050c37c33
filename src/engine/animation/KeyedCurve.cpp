/*
 * Evaluates a smooth curve through timed keys, deriving the slopes from the keys themselves. Read
 * fills the keys and gives the inner ones a slope, leaving both ends flat. JoinEnds overwrites the
 * end slopes for looping motion, so it must come after Read. At relies on the strictly rising
 * times that Read enforces.
 */
#include "engine/animation/KeyedCurve.h"

#include <algorithm>

namespace engine {
namespace {

/// The harmonic mean is small enough to rule out overshooting; at a turning point the curve is flat.
Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    Vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5; slopes 2 and -1 stay at 0. The test also keeps the
        // divisor from being zero.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

}  // namespace

Vec3 KeyedCurve::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // A cubic Hermite segment: the second term carries the slopes and vanishes at t = 0 and t = 1,
    // so the keys' values are met exactly.
    return from.value + (next->value - from.value) * (t * t * (3 - 2 * t)) +
           ((1 - t) * from.slope - t * next->slope) * (span * t * (1 - t));
}

void KeyedCurve::JoinEnds() {
    if (keys.size() < 2) return;
    keys.front().slope = keys.back().slope = SlopeBetween(SlopeAfter(keys.size() - 2), SlopeAfter(0));
}

void KeyedCurve::Read(const DataNode& node) {
    keys.clear();
    for (std::size_t i = 0; i < node.ElementCount(); ++i) {
        float numbers[4];
        node.Element(i).AsFloats(numbers, 4);
        if (numbers[0] < 0 || (i > 0 && numbers[0] <= EndTime())) {
            node.Element(i).Fail("the times of keys must rise from 0");
        }
        keys.push_back({numbers[0], {numbers[1], numbers[2], numbers[3]}});
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(SlopeAfter(i - 1), SlopeAfter(i));
    }
}

Vec3 KeyedCurve::SlopeAfter(std::size_t index) const {
    return (keys[index + 1].value - keys[index].value) / (keys[index + 1].time - keys[index].time);
}

}  // namespace engine
