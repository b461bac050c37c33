/*
 * Holds the particles in flight, ages them on each update and lists them for drawing with a pose
 * and surface worked out from their age. Its random picks serve the systems that throw them.
 */
#include "engine/render/Particles.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr std::size_t CAPACITY = 1000;

}  // namespace

void Particles::Add(const Particle& particle) {
    if (flying.size() < CAPACITY) flying.push_back(particle);
}

void Particles::OnUpdate() {
    for (Particle& particle : flying) particle.age += Time::Delta();
    // Runs after the ageing, so that no particle is drawn past its lifetime, where its vigour
    // would be negative.
    std::erase_if(flying, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::AddTo(DrawList& list) const {
    for (const Particle& particle : flying) {
        const Pose pose = particle.CurrentPose();
        for (const ModelPart& part : particle.model->Parts()) list.Add(part, pose, particle.CurrentSurface());
    }
}

float Particles::Pick(Vec2 range) {
    return std::lerp(range.x, range.y, std::generate_canonical<float, 24>(generator));
}

Vec3 Particles::PickDirection(Vec2 angles) {
    // Equal bands of height on a sphere have equal area, so the cosine is picked evenly, not the
    // angle, which would crowd the poles.
    const float height = Pick(glm::cos(glm::radians(angles)));
    const float width = std::sqrt(1 - height * height);
    const float turn = glm::radians(Pick({0, 360}));
    return {width * std::sin(turn), height, width * std::cos(turn)};
}

}  // namespace engine
