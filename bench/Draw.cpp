/*
 * Measures busy frames, simulation and offscreen drawing together. Draw launches the app on one
 * level, lets it run for a second, calls CauseMayhem and then times each frame itself, because the
 * median and the 95th percentile need the single samples. An error logged on the way replaces the
 * result.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "support/GameApp.h"
#include "units/body/Ragdoll.h"

using namespace engine;

namespace {

constexpr int FRAMES = 90;

/// Throws every figure into the air and sets off every effect: no shot can do more.
void CauseMayhem() {
    for (const Ref<Ragdoll>& ragdoll : World::FindAll<Ragdoll>()) {
        ragdoll->Enable();
        ragdoll->AddForce(WorldUp * 7.0f + Random::OnUnitSphere() * 3.0f);
        ragdoll->AddTorque(Random::OnUnitSphere() * 10.0f);
    }
    for (const Ref<ParticleSystem>& system : World::FindAll<ParticleSystem>()) {
        // Of a system and the one on its parent object, only the parent's is started here.
        const bool isPartOfAnother =
            static_cast<bool>(system->Owner().Parent()->GetComponent<ParticleSystem>());
        if (!isPartOfAnother) system->Play();
    }
}

/// Whole frames of the largest level at its busiest, simulated and drawn at 540 x 960 with smooth edges.
void Draw(benchmark::State& state) {
    GameApp app;
    app.WriteData("resources/Settings/LevelsList", R"({"class": "LevelsList", "levels": ["levels/Pins6"]})");
    app.Launch();
    app.RunFor(1);
    // One frame is drawn before the timing, so the cost of a first drawing stays out of the
    // samples.
    Window::Get().DrawOffscreen();
    CauseMayhem();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.Step();
        Window::Get().DrawOffscreen();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!app.Errors().empty()) return state.SkipWithError(app.Errors().front().c_str());

    std::ranges::sort(milliseconds);
    // With 90 sorted samples these are the ones at index 45 and 85, so four slower frames lie
    // above the second.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}

BENCHMARK(Draw)->Iterations(FRAMES)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
