#include <benchmark/benchmark.h>

#include "engine/scene/Scenes.h"
#include "support/GameApp.h"

using namespace engine;

namespace {

/// The game scene loaded again on the largest level: the old one destroyed, the new one placed, its
/// navigation baked and its first frame run, as after each result.
void Reload(benchmark::State& state) {
    GameApp app;
    app.WriteData("resources/Settings/LevelsList",
                  R"({"class": "LevelsList", "levels": ["levels/Zombies6"]})");
    app.Launch();
    app.RunFor(1);

    for (auto _ : state) {
        Scenes::Load(Scenes::ActiveName());
        app.Step(2);
    }
    if (!app.Errors().empty()) return state.SkipWithError(app.Errors().front().c_str());
    if (app.Logged("OnLevelStart") != static_cast<int>(state.iterations()) + 1) {
        state.SkipWithError("a reload did not start the level");
    }
}

BENCHMARK(Reload)->Unit(benchmark::kMillisecond);

}  // namespace
