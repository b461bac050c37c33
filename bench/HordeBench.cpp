/*
 * Times a fixed span of game time in which two kinds of units fight. Each iteration of Horde
 * builds a new app and has SpawnHorde fill it with the clock stopped, so only RunFor is measured.
 * The hitpoints lost are summed afterwards, as a counter and as proof that there was a fight.
 */
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/GameApp.h"
#include "units/combat/Hitpoints.h"

using namespace engine;

namespace {

constexpr double FightSeconds = 10;
constexpr float Spacing = 2.5f;

/// Zombies and guards alternate on a square grid, on a floor that grows with their number.
void SpawnHorde(GameApp& app, int count) {
    // 50 units need 8 columns, since the root is 7.07, and get a floor of (8 + 2) * 2.5 = 25 a
    // side.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const float side = (columns + 2) * Spacing;
    app.Spawn(fmt::format(R"({{"components": {{"NavMeshSurface": {{"size": [{0}, 4, {0}]}},
        "BoxCollider": {{"center": [0, -0.5, 0], "size": [{0}, 1, {0}]}}}}}})",
                          side));

    // Tough enough that the whole horde is still fighting at the end.
    for (const char* kind : {"Zombie", "Guard"}) {
        app.WriteData(kind, fmt::format(R"({{"template": "templates/units/{}",
            "components": {{"Hitpoints": {{"hp": 1000}}}}}})",
                                        kind));
    }
    for (int i = 0; i < count; ++i) {
        // Centers the full square on the origin: of 8 columns, the first lies at -8.75 and the
        // last at 8.75.
        const Vec3 place =
            (Vec3(i % columns, 0, i / columns) - Vec3(columns - 1, 0, columns - 1) / 2.f) * Spacing;
        // Adding the row shifts every other row by one; with an even number of columns, i alone
        // would line up equal kinds.
        const bool zombie = (i % columns + i / columns) % 2 == 0;
        Assets::Load<Template>(zombie ? "Zombie" : "Guard")->Instantiate(place, NoRotation);
    }
}

/// The units fight through the whole engine, without drawing.
void Horde(benchmark::State& state) {
    double damage = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameApp app;
            SpawnHorde(app, static_cast<int>(state.range(0)));
            state.ResumeTiming();
            app.RunFor(FightSeconds);
            state.PauseTiming();

            for (const Ref<Hitpoints>& unit : World::FindAll<Hitpoints>()) damage += unit->maxHp - unit->HP();
            if (damage == 0 || !app.Errors().empty()) state.SkipWithError("the fight went wrong");
        }
        if (state.error_occurred()) break;
        state.ResumeTiming();
    }
    state.counters["damage"] = {damage, benchmark::Counter::kAvgIterations};
    // Game seconds simulated per measured second: an iteration that takes 2 s gives 5.
    state.counters["game_seconds"] = {FightSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK(Horde)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
