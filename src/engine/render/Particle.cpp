#include "engine/render/Particle.h"

#include <cmath>

namespace engine {
namespace {

/// Keeps the flight's formula, which divides by the drag, precise.
constexpr float LEAST_DRAG = 0.02f;
constexpr float GROUND_CLEARANCE = 0.04f;

/// Stays near 1 for much of the life and then drops to 0.
float Vigour(const Particle& particle) {
    const float life = particle.age / particle.lifetime;
    return 1 - life * life * life;
}

}  // namespace

Pose Particle::CurrentPose() const {
    const float resistance = std::max(drag, LEAST_DRAG);
    const float coasted = -std::expm1(-resistance * age) / resistance;
    Vec3 position = start.position + velocity * coasted - WorldUp * (gravity * (age - coasted) / resistance);
    position.y = std::max(position.y, GROUND_CLEARANCE);

    const float growthTime = growth * lifetime;
    const float grown = age < growthTime ? std::sqrt(age / growthTime) : 1;
    return {position, glm::angleAxis(glm::radians(spin * age), spinAxis) * start.rotation,
            start.scale * grown * (fades ? 1 : Vigour(*this))};
}

Surface Particle::CurrentSurface() const {
    Surface current = surface;
    if (fades) current.color.a *= Vigour(*this);
    return current;
}

}  // namespace engine
