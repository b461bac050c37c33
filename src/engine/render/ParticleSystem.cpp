/*
 * Throws particles in a burst and in a stream. Play has every system at or below the object begin:
 * the burst goes out inside the call, then a routine replaces the running stream and emits whole
 * particles frame by frame. Both ways end in Emit, which draws each particle's values from the
 * generator in Particles and hands it over for good.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Particles.h"

namespace engine {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("model", &ParticleSystem::model);
    type.Field("material", &ParticleSystem::material);
    type.Field("colors", &ParticleSystem::colors).Hint("Each particle takes one of these.");
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Field("burst", &ParticleSystem::burst).Min(0).Max(500).Hint("Particles thrown at once.");
    type.Field("rate", &ParticleSystem::rate).Min(0).Max(500).Hint("Particles a second in the stream.");
    type.Field("duration", &ParticleSystem::duration).Min(0).Hint("Of the stream. 0: until it is stopped.");
    type.Field("lifetime", &ParticleSystem::lifetime).Min(0.01).Max(30);
    type.Field("size", &ParticleSystem::size).Min(0);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("angle", &ParticleSystem::angle).Min(0).Max(180).Hint("Degrees away from the up axis.");
    type.Field("radius", &ParticleSystem::radius).Min(0).Hint("How far along its way a particle starts.");
    type.Field("gravity", &ParticleSystem::gravity).Hint("Downward acceleration.");
    type.Field("drag", &ParticleSystem::drag).Min(0);
    type.Field("spin", &ParticleSystem::spin).Hint("Degrees a second around a random axis.");
    type.Field("growth", &ParticleSystem::growth).Min(0).Max(1).Hint("The part of its life spent growing.");
    type.Field("fades", &ParticleSystem::fades).Hint("A particle fades away instead of shrinking.");
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) system->stream.Stop();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    stream.Stop();
}

void ParticleSystem::Begin() {
    Emit(burst);
    // Stopped even when no new stream follows, so playing again restarts the duration instead of
    // running two streams side by side.
    stream.Stop();
    if (rate > 0 && Owner().IsActive()) stream = StartRoutine(Stream());
}

Routine ParticleSystem::Stream() {
    float due = 0;
    // With a duration of 0 the condition always holds, and only stopping the routine ends the
    // stream.
    for (float time = 0; duration == 0 || time < duration; time += Time::Delta()) {
        co_await NextFrame{};
        due += rate * Time::Delta();
        const int count = static_cast<int>(due);
        // Carries the fraction over to the next frame. At a rate of 50 and 60 frames a second, due
        // reaches 0.83 and then 1.67: the second frame throws one and keeps 0.67.
        due -= static_cast<float>(count);
        Emit(count);
    }
}

void ParticleSystem::Emit(int count) const {
    Particles& particles = Particles::Get();
    const Pose origin = Owner().WorldPose();
    // Particles::AddTo follows a particle's model without a test, so none may be thrown without
    // one.
    for (int i = 0; model && i < count; ++i) {
        Particle particle;
        particle.model = model;
        particle.surface = Surface::Of(material, false);
        if (!colors.empty()) particle.surface.color *= colors[particles.PickIndex(colors.size())];

        // The angle is measured from y and then turned with the object, which makes it an angle
        // from the object's up axis. The direction has unit length, so radius and speed are not
        // scaled by the object.
        const Vec3 direction = origin.rotation * particles.PickDirection(angle);
        particle.start = {origin.position + direction * radius, origin.rotation, Vec3{particles.Pick(size)}};
        particle.velocity = direction * particles.Pick(speed);
        particle.spinAxis = particles.PickDirection({0, 180});
        particle.spin = spin;
        particle.gravity = gravity;
        particle.drag = drag;
        particle.lifetime = particles.Pick(lifetime);
        particle.growth = growth;
        particle.fades = fades;
        particles.Add(particle);
    }
}

}  // namespace engine
