/*
 * Times the same knock-down in two ways: Pins through the engine's templates and components,
 * PinsBare through BareRagdolls. Both use the same places, push, spin helper and duration, and
 * both seed the generator with 1 just before the throws, so that their times can be compared.
 * Set-up and destruction happen with the clock stopped.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "BareRagdolls.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "support/GameApp.h"
#include "units/body/Ragdoll.h"

using namespace engine;

namespace {

constexpr double Duration = 3.5;
const Vec3 Push{0, 11, 10};

// Rows of ten, 1.2 apart: pin 37 stands at (8.4, 0, 3.6).
Vec3 PlaceOf(int pin) {
    return {1.2f * static_cast<float>(pin % 10), 0, 1.2f * static_cast<float>(pin / 10)};
}

Vec3 RandomSpin() {
    return Random::OnUnitSphere() * 10.0f;
}

/// Pins knocked down at once, through the whole engine without drawing.
void Pins(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<GameApp>();
        app->Spawn(R"({"components": {"BoxCollider": {"center": [0, -1, 0], "size": [200, 2, 200]}}})");
        std::vector<Ref<Ragdoll>> ragdolls;
        for (int pin = 0; pin < state.range(); ++pin) {
            const Ref<GameObject> figure = Assets::Load<Template>("templates/pins/Man")
                                               ->Instantiate(PlaceOf(pin), FromEuler({0, 180, 0}));
            ragdolls.push_back(figure->GetComponentInChildren<Ragdoll>());
        }
        // Seeding follows the spawning, so random numbers drawn while the figures are created
        // cannot shift the spins.
        Random::Seed(1);
        state.ResumeTiming();

        for (const Ref<Ragdoll>& ragdoll : ragdolls) {
            ragdoll->Enable();
            ragdoll->AddForce(Push);
            ragdoll->AddTorque(RandomSpin());
        }
        app->RunFor(Duration);

        state.PauseTiming();
        if (!app->Errors().empty()) state.SkipWithError(app->Errors().front().c_str());
        app.reset();
        state.ResumeTiming();
    }
}

/// The same ragdolls in Bullet alone.
void PinsBare(benchmark::State& state) {
    const TestApp app;
    const Json hips = Assets::Get().ReadJson("templates/figures/Skeleton")["children"][0];
    // The mass of the whole pin; AddBone multiplies it by each bone's own value, so 2 and 0.1
    // would give 0.2.
    const float mass = Assets::Get().ReadJson("templates/pins/Pin")["components"]["Rigidbody"]["mass"];
    const auto toBullet = [](Vec3 v) { return btVector3(v.x, v.y, v.z); };

    for (auto _ : state) {
        state.PauseTiming();
        // These are half sizes: the same 200 x 2 x 200 slab, with its top at y = 0, that Pins
        // spawns.
        auto bare = std::make_unique<BareRagdolls>(btVector3(100, 1, 100));
        Random::Seed(1);
        state.ResumeTiming();

        for (int pin = 0; pin < state.range(); ++pin) {
            bare->Throw(hips, toBullet(PlaceOf(pin)), mass, toBullet(Push), toBullet(RandomSpin()));
        }
        // Rounded, because a quotient just below a whole number would lose a step if it were cut
        // off. A delta of 0.02 would give 175 steps.
        for (long step = std::lround(Duration / Time::FixedDelta); step > 0; --step) bare->Step();

        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(Pins)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(PinsBare)->Arg(100)->Unit(benchmark::kMillisecond);
