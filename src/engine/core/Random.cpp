#include "engine/core/Random.h"

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace engine {

namespace {
// The standard fixes this generator's output but not that of its distributions, so we map it ourselves.
std::mt19937_64 generator;
}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Random::Range(float min, float max) {
    const double unit = static_cast<double>(generator() >> 40) / 0xffffff;
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) throw std::out_of_range("there is nothing to choose from");
    return generator() % count;
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float around = Range(0, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

}  // namespace engine
