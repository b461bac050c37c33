#pragma once

#include <random>
#include <vector>

#include "engine/core/Module.h"
#include "engine/render/Particle.h"

namespace engine {

class DrawList;

/// Keeps every particle in flight. It has a generator of its own, so that changing an effect never changes
/// the course of a game.
class Particles final : public Module<Particles> {
public:
    /// Ignored while the air is already full.
    void Add(const Particle& particle);
    void AddTo(DrawList& list) const;

    float Pick(Vec2 range);
    std::size_t PickIndex(std::size_t count) { return generator() % count; }
    /// Evenly spread between two angles, in degrees, from the y axis.
    Vec3 PickDirection(Vec2 angles);

private:
    void OnUpdate() override;

    std::vector<Particle> flying;
    std::minstd_rand generator;
};

}  // namespace engine
