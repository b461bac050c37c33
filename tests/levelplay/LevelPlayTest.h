/*
 * Gives level tests a small world in which a cannon is aimed and fired through finger input, with
 * the outcome collected in a string. The constructor starts the event bus, subscribes to both
 * results and writes the templates Body, Pin and Shot. SpawnCannon has to come before Hold,
 * Release, Drag or Shoot, because it creates the player input they act on. Tests then move time on
 * with app and compare results.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/player/Canon.h"
#include "support/GameApp.h"

using Kelvane::Systems::GlobalEvents::GlobalEventsSystem;
using Kelvane::Systems::GlobalEvents::GlobalEventType;

/// A running event bus, a floor, and plain pins and a plain cannon to put on it, free of the game's tuning.
class LevelPlayTest : public testing::Test {
protected:
    LevelPlayTest() {
        const auto events = app.SpawnWith<GlobalEventsSystem>();
        events->StartTask(events->InitializeAsync());
        app.Step();
        events->Subscribe(GlobalEventType::Victory, [this] { results += 'V'; });
        events->Subscribe(GlobalEventType::Defeat, [this] { results += 'D'; });

        // The box is 2 high with its centre at -1, so the floor's surface lies at height 0.
        app.Spawn(R"({"components": {"BoxCollider": {"center": [0, -1, 0], "size": [200, 2, 200]}}})");
        // Centre 0.9 and height 1.8 make the capsule reach from 0 to 1.8, so a body's origin is at
        // its feet.
        app.WriteData("Body", R"({"components": {"Rigidbody": {"mass": 60, "isKinematic": true},
            "CapsuleCollider": {"isTrigger": true, "center": [0, 0.9, 0], "radius": 0.5, "height": 1.8}},
            "children": [{"template": "templates/figures/Man", "name": "Model", "components": {"Ragdoll": {"hips": "Hips"}}}]})");
        app.WriteData(
            "Pin", R"({"template": "Body", "tag": "Man", "layer": "Pin", "components": {"PinEvent": {}}})");
        app.WriteData("Shot", R"({"template": "Body", "tag": "Zombie", "overrides": {
            "Model": {"components": {"Ragdoll": {"enableOnAwake": true}}},
            "Hips": {"components": {"RagdollActivator": {"_isDuplicateRecurse": true, "_addForce": 4}}}}})");
    }

    /// Ready for a drag. One of 100 pixels turns by 10 degrees, or adds 10 to the force.
    void SpawnCannon(int figures = 2,
                     std::string_view inputFields =
                         R"("inputMode": "Delta", "updateMode": "Update", "sensitivity": 0.54)") {
        std::string names, objects;
        for (int i = 0; i < figures; ++i) {
            // Two figures give the names "Ammo0","Ammo1". The objects each start with a comma
            // instead, because they are appended after the Aim child.
            names += fmt::format(R"({}"Ammo{}")", i ? "," : "", i);
            objects += fmt::format(R"(, {{"template": "templates/figures/Ammo", "name": "Ammo{}"}})", i);
        }
        // The input fields are pasted in after a comma, so there must be at least one, and a
        // caller's text replaces the defaults as a whole.
        app.Spawn(fmt::format(R"({{"components": {{"PlayerInput": {{"DontDestroyOnLoad": false, {}}}}}}})",
                              inputFields));
        cannon = app.Spawn(
            R"({"components": {"Shots": {"canon": "Aim", "cannonVisual": "Barrel", "loadedModel": "Loaded", "shots": [)" +
            names + R"(]}},
            "children": [{"name": "Aim", "position": [0, 1, 0], "rotation": [-10, 0, 0], "components": {
                "PlayerMove": {"canon": ".", "rangeAngle": [-30, 30], "rangeForce": [5, 25]}, "Canon": {"unitPrefab": "Shot", "randomTorque": 0}},
                "children": [{"name": "Barrel"}, {"name": "Loaded"}, {"name": "Curve", "children": [{"name": "Marker"}], "components": {
                    "LineRenderer": {}, "TrajectoryVisualizer": {"endPoint": "Marker", "multiplier": 0.03}}}]})" +
            objects + "]}");
        canon = cannon->GetComponentInChildren<Canon>();
        app.RunFor(0.6);
    }

    void Hold(engine::Vec2 movement) {
        // The finger lands in one frame and moves in the next. It is still down on return, so a
        // test can look at the aim before Release.
        engine::Input::QueueFingerDown({200, 300});
        app.Step();
        engine::Input::QueueFingerMove(engine::Vec2(200, 300) + movement);
        app.Step();
    }

    void Release() {
        engine::Input::QueueFingerUp();
        app.Step();
    }

    // The default of one pixel hardly changes the aim: by the scale given for SpawnCannon it is
    // worth 0.1 of force.
    void Drag(engine::Vec2 movement = {0, 1}) {
        Hold(movement);
        Release();
    }

    /// Waits until the cannon is ready again.
    void Shoot(engine::Vec2 movement = {0, 1}) {
        Drag(movement);
        app.RunFor(1.3);
    }

    static bool IsShown(engine::Ref<engine::GameObject> root, std::string_view name) {
        const auto object = root->FindDescendant(name);
        return object && object->IsActive();
    }

    /// A letter for each `Victory` and `Defeat` so far.
    std::string results;
    // Declared after results and so destroyed before it: the subscriptions write to that string
    // and may still do so while the app shuts down.
    GameApp app;
    engine::Ref<engine::GameObject> cannon;
    engine::Ref<Canon> canon;
};
