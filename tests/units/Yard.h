#pragma once

#include <gmock/gmock.h>

#include "support/GameApp.h"
#include "units/ai/AiGraph.h"
#include "units/ai/AiTriggers.h"
#include "units/combat/Hitpoints.h"

/// A walkable floor of 30 x 30 m, with a wall 8 m long along x = 10. Any error line fails the test.
class Yard : public testing::Test {
protected:
    using ObjectRef = engine::Ref<engine::GameObject>;

    Yard() {
        app.Spawn(R"({"components": {"NavMeshSurface": {"size": [30, 4, 30], "cellSize": 0.25}}, "children": [
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30]}}},
            {"position": [10, 1, 0], "components": {"BoxCollider": {"size": [0.5, 2, 8]}}}]})");
    }

    void TearDown() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    /// One of the shipped units, facing +z, with members of its "components" changed.
    ObjectRef Place(std::string_view unit, float x, float z, std::string_view components = "") {
        return app.Spawn(fmt::format(R"({{"template": "templates/units/{}", "position": [{}, 0, {}],
                                          "rotation": [0, 0, 0], "components": {{{}}}}})",
                                     unit, x, z, components));
    }

    /// A unit that is in `state` from the start and stays there.
    ObjectRef PlaceIn(std::string_view state, std::string_view unit, std::string_view fields) {
        return Place(unit, 0, 0,
                     fmt::format(R"("{0}": {{{1}}}, "AiGraph": {{"aiNodes": [{{"state": ":AiStateAny",
            "transitions": [{{"trigger": "AiEnabled", "state": ":{0}"}},
                            {{"trigger": "AiDisabled", "state": ":AiStatePrevious"}}]}}]}})",
                                 state, fields));
    }

    /// Something to hit that neither thinks nor moves.
    ObjectRef Dummy(float x, float z, float hp = 10, std::string_view tag = "Man",
                    std::string_view layer = "Human") {
        return app.Spawn(
            fmt::format(R"({{"tag": "{}", "layer": "{}", "position": [{}, 0, {}], "components": {{
            "Rigidbody": {{"isKinematic": true}}, "Hitpoints": {{"hp": {}}},
            "CapsuleCollider": {{"center": [0, 0.85, 0], "radius": 0.3, "height": 1.8}}}}}})",
                        tag, layer, x, z, hp));
    }

    static std::string StateOf(ObjectRef unit) {
        const engine::Ref<AiState> state = unit->GetComponent<AiGraph>()->CurrentState();
        return state ? state->Type().name : "none";
    }

    static float HpOf(ObjectRef unit) { return unit->GetComponent<Hitpoints>()->HP(); }

    /// Records what the unit's bus carries from now on.
    void Listen(ObjectRef unit) {
        unit->GetComponent<AiTriggers>()->onTrigger.Add(
            [this](AiTriggerType type) { heard.push_back(type); });
    }

    /// The game time until `done` holds; a failure if that takes more than `limit`.
    double TimeUntil(const std::function<bool()>& done, double limit = 30) {
        const double start = engine::Time::Now();
        EXPECT_TRUE(app.RunUntil(done, limit)) << "still waiting after " << limit << " s";
        return engine::Time::Now() - start;
    }

    double TimeUntilHeard(AiTriggerType type) {
        return TimeUntil([&] { return std::ranges::count(heard, type) > 0; });
    }

    std::vector<AiTriggerType> heard;
    GameApp app;
};
